/*
 * Creates two named, frameless child controls at absolute geometries: a read-only single-line edit
 * and a plain-text memo whose window colour is set to a light grey.
 */
#include "FlatControls.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tv::vdx {

QLineEdit* flatReadOnlyEdit(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setFrame(false);
    // Read-only still lets the user select and copy the text.
    edit->setReadOnly(true);
    return edit;
}

QPlainTextEdit* flatMemo(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(geometry);
    memo->setFrameShape(QFrame::NoFrame);
    // The scroll-bar corner would show a dark window colour through.
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    memo->setPalette(pal);
    return memo;
}

} // namespace tv::vdx
