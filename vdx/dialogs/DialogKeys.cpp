/*
 * Sorts a key press into Enter (Return or keypad Enter), Escape or Other for the entry dialogs.
 */
#include "DialogKeys.h"

#include <QKeyEvent>

namespace tv::vdx {

DialogKey dialogKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return DialogKey::Enter;
    case Qt::Key_Escape:
        return DialogKey::Escape;
    default:
        return DialogKey::Other;
    }
}

} // namespace tv::vdx
