/*
 * Builds the XiButtons of the dictionary windows, each named and with auto-default off, so only a
 * button a window marks as default takes Enter. The second overload places the button in a box
 * layout; it passes an invalid rectangle so that no fixed geometry is set.
 */
#include "DictionaryButtons.h"

#include "look/XiButton.h"

#include <QBoxLayout>

namespace tv::zrforms {

look::XiButton* dictionaryButton(const QString& name, const QString& text, QWidget* parent,
                                 const QRect& geometry)
{
    auto* b = new look::XiButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (geometry.isValid())
        b->setGeometry(geometry);
    return b;
}

look::XiButton* dictionaryButton(const QString& name, const QString& text, QWidget* parent,
                                 QBoxLayout* layout)
{
    look::XiButton* b = dictionaryButton(name, text, parent, QRect());
    layout->addWidget(b);
    return b;
}

} // namespace tv::zrforms
