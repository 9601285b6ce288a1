/*
 * Asks for a password in one masked text box, with a padlock picture beside it. Enter, caught
 * through key preview before the box sees it, or the "OK" button accepts the window; the caller
 * reads the typed text through edit(). setup applies the scheme to the frame and centres the
 * window.
 */
#include "TPass.h"

#include "MaskedEcho.h"
#include "ToolArtwork.h"
#include "look/Fonts.h"
#include "look/TxiEdit.h"
#include "look/XiButton.h"

#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace tv::vdx {

TPass::TPass() : VdxDialog(u"TPass"_s, Frame::ToolWindow)
{
    setWindowTitle(u"Hasło"_s);
    setWindowColour(QColor(0xC0, 0xC0, 0xC0));
    setFixedSize(279, 72);
    addBackdrop(QMargins(0, 0, 0, 0));
    auto* image = new QLabel(this);
    image->setObjectName(u"Image1"_s);
    image->setGeometry(8, 8, 49, 49);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(ToolArtwork::padlock(44));
    m_edit = new tv::look::TxiEdit(this);
    m_edit->setObjectName(u"xiEdit1"_s);
    m_edit->setGeometry(64, 8, 193, 32);
    m_edit->setFont(tv::look::arialFont(19, true));
    // Replaces the typed characters' echo with the masking of maskWithHash.
    maskWithHash(m_edit);
    auto* ok = addButton(u"XiButton1"_s, u"OK"_s, QRect(64, 40, 193, 25));
    connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    // Lets previewKey see keys before the focused box does, which is how Enter closes the window
    // from inside the text box.
    setKeyPreview(true);
    setPointerWarp(QPoint(30, 30));
    m_edit->setFocus();
}

void TPass::setup(int scheme)
{
    // The box keeps its own first scheme; only the frame takes the caller's.
    applyScheme(scheme);
    centreOnScreen();
}

// Returns true only for either Enter key, which consumes it; every other key goes on to the box.
bool TPass::previewKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    return false;
}

} // namespace tv::vdx
