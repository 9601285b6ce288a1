/*
 * Shown when the program cannot connect to the database. It shows the target database, the
 * server's error text and the INI configuration file. The memo holding the INI file is read-only
 * until the check box unlocks it. Any edit sets m_changed, and on "OK" the user is asked whether
 * to save it before a closing message. "Raport do pliku TXT" builds a DbErrorReport from the
 * visible fields and writes it to a chosen text file. setup must run first: it loads the INI file,
 * remembers its line-ending style and resets the change flag.
 */
#include "Tfdberror.h"

#include "FailureGuard.h"
#include "FileChooser.h"
#include "FlatControls.h"
#include "ToolArtwork.h"
#include "logic/DbErrorReport.h"
#include "logic/TextFileIo.h"
#include "look/Fonts.h"
#include "look/XiButton.h"
#include "text/Win1250.h"
#include "util/Clock.h"
#include "vdx.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tfdberror::Tfdberror() : VdxDialog(u"Tfdberror"_s, Frame::ToolWindow)
{
    setWindowTitle(u"Błąd połaczenia"_s);
    setWindowColour(Qt::black);
    setFixedSize(696, 445);
    addBackdrop();
    buildTop();
    buildIniPart();
    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(24, 400, 75, 25));
    auto* report = addButton(u"XiButton2"_s, u"Raport do pliku TXT"_s, QRect(120, 400, 153, 25));
    // Both buttons run their work inside guardedHandler instead of calling it directly.
    connect(ok, &QAbstractButton::clicked, this, [this] { guardedHandler(this, [this] { confirm(); }); });
    connect(report, &QAbstractButton::clicked, this,
            [this] { guardedHandler(this, [this] { writeReport(); }); });
    auto* image = new QLabel(this);
    image->setObjectName(u"Image1"_s);
    image->setGeometry(648, 8, 32, 32);
    image->setPixmap(ToolArtwork::brokenDatabase(32));
}

void Tfdberror::buildTop()
{
    QFont titleFont = tv::look::arialFont(16, true);
    titleFont.setUnderline(true);
    m_title = addLabel(u"Label1"_s, QPoint(24, 16), titleFont);
    m_title->setText(u"Brak połączenia z serwerem baz danych !"_s);
    // The heading is red, but addSchemeLabel below also registers it with the scheme, so
    // applyScheme may recolour it.
    setLabelColour(m_title, QColor(0xFF, 0x00, 0x00));
    m_subtitle = addLabel(u"Label2"_s, QPoint(24, 40), tv::look::arialFont(12));
    const QFont font = tv::look::arialFont(11);
    addLabel(u"Label3"_s, QPoint(24, 64), font)
        ->setText(u"Program próbował podłączyć się do bazy danych o nazwie i adresie "_s);
    m_database = flatReadOnlyEdit(this, u"Edit1"_s, QRect(24, 80, 657, 21));
    addLabel(u"Label4"_s, QPoint(24, 104), font)->setText(u"Zwrócono następujący opis błedu :"_s);
    auto* box = new QScrollArea(this);
    box->setObjectName(u"ScrollBox1"_s);
    box->setGeometry(24, 120, 657, 81);
    box->setFrameShape(QFrame::NoFrame);
    box->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"_s);
    // The label has no parent here; setWidget below places it inside the scroll area, so long
    // error texts scroll inside the 657 by 81 box.
    m_errorText = new QLabel;
    m_errorText->setObjectName(u"Label6"_s);
    // Plain text, so any markup in a server error message is shown as typed instead of being
    // rendered.
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setFont(font);
    m_errorText->setContentsMargins(2, 4, 2, 4);
    m_errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLabelColour(m_errorText, QColor(0x00, 0x00, 0x80));
    box->setWidget(m_errorText);
    addSchemeLabel(m_title);
    addSchemeLabel(m_subtitle);
}

void Tfdberror::buildIniPart()
{
    addLabel(u"Label5"_s, QPoint(24, 216), tv::look::arialFont(12))->setText(u"Plik ini z konfigracją"_s);
    m_iniLabel = flatReadOnlyEdit(this, u"Edit2"_s, QRect(24, 232, 585, 23));
    m_unlock = new QCheckBox(this);
    m_unlock->setObjectName(u"CheckBox1"_s);
    m_unlock->setGeometry(616, 234, 20, 20);
    addLabel(u"Label7"_s, QPoint(640, 228), tv::look::arialFont(11))->setText(u"odblokuj\nedycję"_s);
    m_ini = flatMemo(this, u"Memo2"_s, QRect(24, 256, 657, 137));
    m_ini->setReadOnly(true);
    m_ini->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_ini->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_ini->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Unchecking the box makes the memo read-only again, but it keeps any edits and the change
    // flag.
    connect(m_unlock, &QCheckBox::toggled, m_ini, [this](bool on) { m_ini->setReadOnly(!on); });
    // The signal also fires when setup loads the file with setPlainText, which is why setup clears
    // m_changed afterwards.
    connect(m_ini, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
    // Sizes each label to the fixed text just set on it; the labels filled in setup are sized
    // again there.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
}

QString Tfdberror::missingIniText()
{
    return u"Nie znaleziono pliku ini"_s;
}

QString Tfdberror::closingText()
{
    return u"Teraz program zostanie zamknięty !"_s;
}

QString Tfdberror::saveQuestion()
{
    return u"Zmieniono plik ini. Zapisać ?"_s;
}

void Tfdberror::setup(const Content& content, int scheme)
{
    m_scheme = scheme;
    // The path is kept even when loading fails, so a later save in confirm still writes to it.
    m_iniPath = content.iniPath;
    centreOnPlacement();
    m_title->setText(content.title);
    applyScheme(scheme);
    m_database->setText(content.database);
    // On success the line-ending style is kept, so a save writes the file back with the same
    // endings it had. On failure the memo is left as it was and the path field shows the
    // missing-file text.
    if (const auto loaded = TextFileIo::load(content.iniPath)) {
        m_ini->setPlainText(loaded->text);
        m_iniCrlf = loaded->crlf;
        m_iniLabel->setText(content.iniPath);
    } else {
        m_iniLabel->setText(missingIniText());
    }
    // Clears the flag set by loading the text above, so only the user's own edits count as
    // changes.
    m_changed = false;
    m_errorText->setText(content.errorText);
    m_subtitle->setText(content.subtitle);
    for (QLabel* label : {m_title, m_subtitle, m_errorText})
        label->adjustSize();
}

void Tfdberror::confirm()
{
    const auto scheme = std::uint8_t(m_scheme);
    // The question is asked only when the memo changed. A non-zero answer from Dtaknie1 saves the
    // memo text and clears the flag; on zero the edits are dropped. Both messages are turned into
    // Windows-1250 bytes before they are passed on.
    if (m_changed && Dtaknie1(tv::text::toWin1250Lossy(saveQuestion()).constData(), scheme) != 0) {
        TextFileIo::save(m_iniPath, m_ini->toPlainText(), m_iniCrlf);
        m_changed = false;
    }
    // The closing message is shown whether or not anything was saved, and the dialog is accepted
    // after it.
    Dok1(tv::text::toWin1250Lossy(closingText()).constData(), 1, scheme, 2);
    accept();
}

void Tfdberror::writeReport()
{
    const QString path = FileChooser::instance().saveFileName(this, u"Plik tekstowy (*.txt)"_s, u"txt"_s);
    // An empty path means the file chooser was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    DbErrorReport report;
    report.date = tv::util::Clock::today();
    report.applicationPath = QCoreApplication::applicationFilePath();
    report.database = m_database->text();
    report.errorText = m_errorText->text();
    report.iniLabel = m_iniLabel->text();
    // Reads the memo as shown, so the report includes unsaved edits to the INI text.
    report.iniText = m_ini->toPlainText();
    // Lines are joined with LF and get one final newline. False asks for no CRLF endings, whatever
    // style the INI file used.
    TextFileIo::save(path, report.lines().join(u'\n') + u'\n', false);
}

} // namespace tv::vdx
