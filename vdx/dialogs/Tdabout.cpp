/*
 * Shows an about window with the program name in a coloured strip, a version text, a notice, the
 * maker's contact line and a web link. setup fills the name and version, registers the version and
 * notice labels for the scheme, applies the scheme and centres the window. "plik, wersja" opens a
 * modal box listing the properties of m_programFile, which starts as the running executable's path
 * unless setProgramFile changes it.
 */
#include "Tdabout.h"

#include "logic/ProgramFileInfo.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Longest program name shown; setup cuts anything beyond it.
constexpr int MaxNameLength = 255;

} // namespace

Tdabout::Tdabout() : VdxDialog(u"Tdabout"_s, Frame::ToolWindow)
{
    setWindowTitle(u"o programie"_s);
    resize(392, 149);
    setWindowColour(Qt::black);
    addBackdrop();

    auto* panel = new QWidget(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setGeometry(8, 12, 377, 25);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xCA, 0xCA)); // 0xCACAFF
    panel->setPalette(pal);

    m_name = new QLabel(panel);
    m_name->setObjectName(u"Label2"_s);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setFont(tv::look::arialFont(16, true));
    // The name label ends where the "plik, wersja" button starts, 63 pixels from the strip's right
    // edge.
    m_name->setGeometry(0, 0, 377 - 63, 25);
    auto* file = new tv::look::XiButton(u"plik, wersja"_s, panel);
    file->setObjectName(u"XiButton2"_s);
    file->setGeometry(377 - 63, 2, 63, 21);
    file->setFont(tv::look::arialFont(10));
    connect(file, &QAbstractButton::clicked, this, &Tdabout::showFileProperties);

    m_version = addLabel(u"Label1"_s, QPoint(8, 40), tv::look::arialFont(11, true));
    m_version->resize(377, 28);
    m_version->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice = addLabel(u"Label3"_s, QPoint(8, 72), tv::look::arialFont(11));
    m_notice->setText(u"Program chroniony prawem autorskim. Wszelkie prawa zastrzeżone."_s);
    m_notice->adjustSize();
    auto* contact = addLabel(u"Label4"_s, QPoint(8, 92), tv::look::arialFont(11));
    contact->setText(u"Quorixsoft, pomoc techniczna: pomoc@quorixsoft.pl"_s);
    contact->adjustSize();
    auto* link = new QLabel(this);
    link->setObjectName(u"Label5"_s);
    link->setFont(tv::look::arialFont(11));
    link->setTextFormat(Qt::RichText);
    link->setText(u"<a href=\"https://www.quorixsoft.pl/\">www.quorixsoft.pl</a>"_s);
    // A click on the link opens it in the system's browser.
    link->setOpenExternalLinks(true);
    link->move(8, 112);
    link->adjustSize();

    auto* close = addButton(u"XiButton1"_s, u"zamknij"_s, QRect(296, 120, 75, 17));
    connect(close, &QAbstractButton::clicked, this, &QDialog::accept);
    // Default file for the properties box; setProgramFile can replace it after construction.
    m_programFile = QCoreApplication::applicationFilePath();
}

void Tdabout::setup(const QString& programName, const QString& version, int scheme)
{
    // The leading space keeps the name off the strip's left edge.
    m_name->setText(u" "_s + programName.left(MaxNameLength));
    m_version->setText(version);
    addSchemeLabel(m_version);
    addSchemeLabel(m_notice);
    applyScheme(scheme);
    centreOnScreen();
}

void Tdabout::showFileProperties()
{
    // The lines come from ProgramFileInfo for the chosen file, with the application's version
    // given as well.
    const ProgramFileInfo info = ProgramFileInfo::of(m_programFile, QCoreApplication::applicationVersion());
    QMessageBox box(this);
    box.setObjectName(u"TFileProperties"_s);
    box.setWindowTitle(u"plik, wersja"_s);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setText(info.lines().join(u'\n'));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace tv::vdx
