#pragma once

#include <QRect>
#include <QString>

class QBoxLayout;
class QWidget;

namespace tv::look {
class XiButton;
}

namespace tv::zrforms {

// A push button of the dictionary windows, named for tests and screenshots;
// only each window's OK takes Enter.
look::XiButton* dictionaryButton(const QString& name, const QString& text, QWidget* parent,
                                 const QRect& geometry);
look::XiButton* dictionaryButton(const QString& name, const QString& text, QWidget* parent,
                                 QBoxLayout* layout);

} // namespace tv::zrforms
