/*
 * Takes a new password typed twice into two masked boxes under their captions. confirm, on "OK" or
 * Enter, ignores an empty first box, shows a mismatch alarm and empties both boxes when the
 * entries differ ignoring case, and otherwise accepts. resign, on "Zrezygnuj" or Esc, empties the
 * first box before rejecting, so firstEdit() then reads empty. setup must run before confirm,
 * since it stores the scheme that the mismatch alarm uses.
 */
#include "TSetPass.h"

#include "MaskedEcho.h"
#include "ToolArtwork.h"
#include "look/Fonts.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"
#include "text/Win1250.h"
#include "vdx.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {

// Makes one masked box of the shared size at the given top; both boxes sit at left 8.
tv::look::TxiEdit* passwordBox(QWidget* parent, const QString& name, int top)
{
    auto* edit = new tv::look::TxiEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(8, top, 177, 21);
    maskWithHash(edit);
    return edit;
}

} // namespace

TSetPass::TSetPass() : VdxDialog(u"TSetPass"_s, Frame::ToolWindow)
{
    setWindowTitle(u"Nowe Hasło"_s);
    setWindowColour(QColor(0xC0, 0xC0, 0xC0));
    setFixedSize(254, 131);
    addBackdrop(QMargins(0, 0, 0, 0));
    const QFont font = tv::look::arialFont(11);
    QLabel* firstCaption = addLabel(u"Label1"_s, QPoint(8, 0), font);
    firstCaption->setText(u"Nowe Hasło"_s);
    QLabel* secondCaption = addLabel(u"Label2"_s, QPoint(8, 48), font);
    secondCaption->setText(u"Jeszcze raz nowe Hasło"_s);
    // Runs before the picture label exists, so only the two captions are resized to their text.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
    auto* image = new QLabel(this);
    image->setObjectName(u"Image1"_s);
    image->setGeometry(192, 16, 56, 56);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(ToolArtwork::keys(52));
    m_first = passwordBox(this, u"xiEdit1"_s, 16);
    m_second = passwordBox(this, u"xiEdit2"_s, 64);
    // The captions name the fields, also for screen readers.
    firstCaption->setBuddy(m_first);
    secondCaption->setBuddy(m_second);
    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(8, 92, 89, 30));
    auto* resign = addButton(u"XiButton2"_s, u"Zrezygnuj"_s, QRect(104, 92, 137, 30));
    setEnterButton(ok);
    setEscapeButton(resign);
    connect(ok, &QAbstractButton::clicked, this, &TSetPass::confirm);
    connect(resign, &QAbstractButton::clicked, this, &TSetPass::resign);
    m_first->setFocus();
}

QString TSetPass::mismatchText()
{
    // The trailing spaces are part of the text the alarm shows.
    return u"Hasła nie są takie same  "_s;
}

void TSetPass::setup(int scheme)
{
    // Kept for confirm, which passes it to the mismatch alarm.
    m_scheme = scheme;
    applyScheme(scheme);
    m_first->applyScheme(scheme);
    m_second->applyScheme(scheme);
    centreOnPlacement();
}

void TSetPass::confirm()
{
    // An empty first box does nothing at all and leaves the window open.
    if (m_first->text().isEmpty())
        return;
    if (m_first->text().toUpper() != m_second->text().toUpper()) {
        // The alarm takes Windows-1250 bytes, so characters that code page lacks are lost in the
        // conversion; the scheme is narrowed to a byte.
        Dalarm2(tv::text::toWin1250Lossy(mismatchText()).constData(), std::uint8_t(m_scheme));
        m_first->clear();
        m_second->clear();
        m_first->setFocus();
        return;
    }
    accept();
}

void TSetPass::resign()
{
    // Emptying the first box makes a cancelled entry read as no password.
    m_first->clear();
    reject();
}

} // namespace tv::vdx
