#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tv::look {
class XiButton;
} // namespace tv::look

namespace tv::zrforms::userui {

// Controls of the user windows, named and placed as designed.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
look::XiButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QLineEdit* edit(QWidget* parent, const QString& name, const QRect& geometry);
QPlainTextEdit* memo(QWidget* parent, const QString& name, const QRect& geometry);
// Runs a window action; a database or file error is shown in the OK box
// (scheme 2) instead of leaving the event loop.
void guarded(const std::function<void()>& action);

// Shows every typed character as "#".
void maskWithHash(QLineEdit* edit);

} // namespace tv::zrforms::userui
