/*
 * Yes/no window with large buttons, built directly on VdxDialog. The constructor places a black
 * panel with green question text, a small question picture, and "NIE" (left) and "TAK" (right)
 * buttons. setup fills in the text, turns key preview on or off and adds key hints to the button
 * texts. Every answer goes through answerWith, which stores the answer and accepts, so answer() is
 * read after the modal run returns.
 */
#include "Ttaknie2.h"

#include "Artwork.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

Ttaknie2::Ttaknie2() : VdxDialog(u"Ttaknie2"_s, Frame::NoBorderIcons)
{
    // The panel alone carries the question; the title is only "?".
    setWindowTitle(u"?"_s);
    resize(411, 78);
    addBackdrop(QMargins());
    m_panel = new QLabel(this);
    m_panel->setObjectName(u"Panel2"_s);
    m_panel->setTextFormat(Qt::PlainText);
    m_panel->setGeometry(0, 0, 411, 20);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setFont(tv::look::arialFont(13, true));
    m_panel->setAutoFillBackground(true);
    QPalette pal = m_panel->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
    m_panel->setPalette(pal);
    auto* picture = new QLabel(this);
    picture->setObjectName(u"Image1"_s);
    picture->setGeometry(16, 30, 32, 32);
    picture->setPixmap(Artwork::questionSmall(32));
    m_no = addButton(u"XiButton1"_s, u"NIE"_s, QRect(64, 24, 137, 41));
    m_yes = addButton(u"XiButton2"_s, u"TAK"_s, QRect(240, 24, 137, 41));
    for (tv::look::XiButton* button : {m_no, m_yes}) {
        button->setFont(tv::look::arialFont(16, true));
        button->setFocusPolicy(Qt::ClickFocus); // not reachable with Tab
    }
    connect(m_no, &QAbstractButton::clicked, this, [this] { answerWith(m_no, false); });
    connect(m_yes, &QAbstractButton::clicked, this, [this] { answerWith(m_yes, true); });
    setPointerWarp(QPoint(100, 30));
}

void Ttaknie2::setup(const QString& question, int scheme, bool keys)
{
    m_panel->setText(question);
    // With keys off, no Enter or Esc button is registered, so VdxDialog's key handling ignores
    // both keys. With keys on, previewKey takes them before any control.
    setKeyPreview(keys);
    // Comes after the buttons exist, so applyScheme finds and colours both XiButtons.
    applyScheme(scheme);
    m_no->setText(keys ? u"[Esc] NIE"_s : u"NIE"_s);
    m_yes->setText(keys ? u"[Enter] TAK"_s : u"TAK"_s);
    centreOnScreen();
}

bool Ttaknie2::previewKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        answerWith(m_yes, true);
        return true;
    case Qt::Key_Escape:
        answerWith(m_no, false);
        return true;
    default:
        return false;
    }
}

void Ttaknie2::answerWith(tv::look::XiButton* button, bool answer)
{
    // A keyboard answer gives its button the focus, as a mouse click would under ClickFocus.
    button->setFocus();
    // The answer is stored before accept(). A window closed any other way keeps the previous
    // value, which is false on a new dialog.
    m_answer = answer;
    accept();
}

} // namespace tv::vdx
