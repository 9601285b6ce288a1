/*
 * Shows read-only lines in a memo above one Ok button. setup widens the window from the given
 * width, stretches the memo across it and centres the button. It fills the memo with each line cut
 * to 255 characters and led by a space. Enter and Return accept through previewKey, and Esc
 * presses Ok.
 */
#include "Tok4.h"

#include "DialogSizing.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

constexpr int designedWidth = 209;
constexpr int designedHeight = 102;

} // namespace

Tok4::Tok4() : VdxDialog(u"Tok4"_s, Frame::ToolWindow)
{
    resize(designedWidth, designedHeight);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"Memo1"_s);
    m_memo->setReadOnly(true);
    m_memo->setFrameShape(QFrame::NoFrame);
    // Four lines fit the designed 65-pixel memo without a scroll bar.
    m_memo->setFont(tv::look::arialFont(12));
    m_memo->document()->setDocumentMargin(3);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse); // no text cursor
    m_memo->setFocusPolicy(Qt::NoFocus);
    QPalette pal = m_memo->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    m_memo->setPalette(pal);
    m_ok = addButton(u"XiButton1"_s, u"Ok"_s, QRect(64, 72, 81, 25));
    connect(m_ok, &QAbstractButton::clicked, this, &QDialog::accept);
    setEscapeButton(m_ok);
    setKeyPreview(true);
}

void Tok4::setup(const QString& caption, const QStringList& lines, int width, int scheme)
{
    const int windowWidth = DialogSizing::ok4Width(width);
    resize(windowWidth, designedHeight);
    m_memo->setGeometry(0, 0, windowWidth, 65);
    centreOnPlacement();
    // Ok is 81 pixels wide, so width/2 - 40 centres it to within a pixel. For example, width 209
    // gives 104 - 40 = 64, the designed position.
    m_ok->move(windowWidth / 2 - 40, m_ok->y());
    // A scheme with no look leaves the window colour as it was, and applyScheme below still runs.
    if (const auto look = tv::look::schemeLook(scheme))
        setWindowColour(look->window);
    setWindowTitle(caption);
    QStringList shown;
    for (const QString& line : lines)
        shown.append(memoLine(line));
    m_memo->setPlainText(shown.join(u'\n'));
    applyScheme(scheme);
    setPointerWarp(QPoint(windowWidth / 2, 100));
}

QString Tok4::memoLine(const QString& line)
{
    // left(255) keeps the first 255 characters and leaves shorter lines whole.
    return u" "_s + line.left(255);
}

bool Tok4::previewKey(QKeyEvent* event)
{
    // Both Enter keys accept. Returning false lets every other key through unchanged.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    return false;
}

} // namespace tv::vdx
