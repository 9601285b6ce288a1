/*
 * Edits an INI text file in a plain text editor with INI highlighting. setup loads the file, keeps
 * whether its lines ended in CRLF, and resets m_changed after filling the editor, because
 * setPlainText itself fires textChanged. OK runs confirm inside guardedHandler: a changed text is
 * saved with the file's own line endings, but only when the user answers yes to Dtaknie1. Anuluj
 * rejects without writing.
 */
#include "Tiniedit.h"

#include "FailureGuard.h"
#include "FlatControls.h"
#include "Tfdberror.h"
#include "ToolArtwork.h"
#include "logic/IniHighlighter.h"
#include "logic/TextFileIo.h"
#include "look/Fonts.h"
#include "look/XiButton.h"
#include "text/Win1250.h"
#include "vdx.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tiniedit::Tiniedit() : VdxDialog(u"Tiniedit"_s, Frame::ToolWindow)
{
    setWindowTitle(u"Ini edytor"_s);
    setWindowColour(Qt::black);
    setFixedSize(721, 458);
    addBackdrop();
    m_caption = addLabel(u"Label1"_s, QPoint(24, 8), tv::look::arialFont(13, true));
    addSchemeLabel(m_caption);
    m_pathLabel = flatReadOnlyEdit(this, u"Edit2"_s, QRect(24, 48, 681, 21));
    m_editor = flatMemo(this, u"SynMemo1"_s, QRect(24, 72, 681, 337));
    m_editor->setFont(tv::look::courierFont(13));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    new IniHighlighter(m_editor->document()); // owned by the document
    // Every edit marks the text as changed, including the load in setup, so setup clears the flag
    // afterwards.
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(24, 416, 75, 25));
    // Designed at 96, where it covered the edge of "OK".
    auto* cancel = addButton(u"XiButton2"_s, u"Anuluj"_s, QRect(104, 416, 75, 25));
    connect(ok, &QAbstractButton::clicked, this, [this] { guardedHandler(this, [this] { confirm(); }); });
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    auto* image = new QLabel(this);
    image->setObjectName(u"Image1"_s);
    image->setGeometry(672, 8, 32, 32);
    image->setPixmap(ToolArtwork::iniFile(32));
}

void Tiniedit::setup(const QString& caption, const QString& path, int scheme)
{
    m_scheme = scheme;
    m_path = path;
    centreOnPlacement();
    m_caption->setText(caption);
    m_caption->adjustSize();
    applyScheme(scheme);
    // When loading fails, the editor and m_crlf keep their earlier contents, and the path box
    // shows the missing-file notice instead of the path.
    if (const auto loaded = TextFileIo::load(path)) {
        m_editor->setPlainText(loaded->text);
        m_crlf = loaded->crlf;
        m_pathLabel->setText(path);
    } else {
        m_pathLabel->setText(Tfdberror::missingIniText());
    }
    m_changed = false;
    m_editor->setFocus();
}

void Tiniedit::confirm()
{
    // The question is passed to Dtaknie1 as Windows-1250 bytes, and any non-zero answer counts as
    // yes. An unchanged text skips the question altogether.
    if (m_changed && Dtaknie1(tv::text::toWin1250Lossy(Tfdberror::saveQuestion()).constData(),
                              std::uint8_t(m_scheme)) != 0) {
        TextFileIo::save(m_path, m_editor->toPlainText(), m_crlf);
        m_changed = false;
    }
    // The dialog is accepted whether or not the text was saved.
    accept();
}

} // namespace tv::vdx
