#pragma once

#include <QRect>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tv::vdx {

// Edit controls drawn flat (no 3D frame), as the tool windows show them.
QLineEdit* flatReadOnlyEdit(QWidget* parent, const QString& name, const QRect& geometry);
QPlainTextEdit* flatMemo(QWidget* parent, const QString& name, const QRect& geometry);

} // namespace tv::vdx
