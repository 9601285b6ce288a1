/*
 * Runs in the second start of the program after a crash. answer recognises the --crash-report
 * command line, reads the mailing choice from the station settings file when one is given, and
 * shows a modal dialog naming the report file. The send button exists only when CrashMail yields a
 * recipient. send tries xdg-email with the report attached and falls back to opening a mailto
 * link.
 */
#include "crash/CrashWindow.h"

#include "crash/CrashMail.h"
#include "ini/IniFile.h"
#include "look/XiButton.h"
#include "ui/DocumentOpener.h"
#include "users/SecretBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>
#include <cstring>

namespace tv::app {

using namespace Qt::StringLiterals;

CrashWindow::CrashWindow(const QString& reportFile, const config::CrashSettings& settings, QWidget* parent)
    : QDialog(parent), m_reportFile(reportFile), m_recipient(CrashMail::recipient(settings))
{
    setObjectName(u"CrashWindow"_s);
    setWindowTitle(u"Błąd programu"_s);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    auto* text = new QLabel(u"Program Tervana napotkał błąd, po którym nie może pracować dalej.\n"
                            u"Raport o błędzie zapisano w pliku:\n"_s +
                                reportFile,
                            this);
    text->setObjectName(u"Label1"_s);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // An empty recipient, as for the no-mailing mode, leaves only the close button.
    if (!m_recipient.isEmpty()) {
        const QString caption = settings.mailMode == config::CrashSettings::MailToMaker
                                    ? u"Wyślij do producenta…"_s
                                    : u"Wyślij na mój adres…"_s;
        auto* send = new look::XiButton(caption, this);
        send->setObjectName(u"XiButton2"_s);
        connect(send, &QPushButton::clicked, this, &CrashWindow::send);
        buttons->addWidget(send);
    }
    auto* close = new look::XiButton(u"Zamknij"_s, this);
    close->setObjectName(u"XiButton1"_s);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void CrashWindow::send()
{
    // The desktop's mail program composes the letter; the user sends it.
    const QString composer = QStandardPaths::findExecutable(u"xdg-email"_s);
    // The fallback runs when xdg-email is not on the PATH or fails to start; the mailto link then
    // carries only the path, with nothing attached.
    if (composer.isEmpty() ||
        !QProcess::startDetached(composer, CrashMail::composeArguments(m_recipient, m_reportFile)))
        ui::DocumentOpener::instance().open(CrashMail::mailtoUrl(m_recipient, m_reportFile));
}

std::optional<int> CrashWindow::answer(int argc, const char* const* argv)
{
    // argv[1] must be exactly "--crash-report" and a report path must follow; with argc 3 there is
    // no settings file and default CrashSettings apply.
    if (argc < 3 || std::strcmp(argv[1], "--crash-report") != 0)
        return std::nullopt;
    config::CrashSettings settings;
    if (argc > 3) {
        const ini::IniFile station(QString::fromLocal8Bit(argv[3]));
        settings = config::CrashSettings::read(station, users::SecretBox());
    }
    CrashWindow window(QString::fromLocal8Bit(argv[2]), settings);
    window.exec();
    // The exit code is 0 however the dialog was closed.
    return 0;
}

} // namespace tv::app
