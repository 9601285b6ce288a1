/*
 * Shows twelve stacked month buttons. A click stores the button's month number, 1 to 12, as the
 * tag and accepts at once. setup only centres the window and applies the colour scheme.
 */
#include "Tfgetmc.h"

#include "logic/MonthNames.h"
#include "look/Fonts.h"
#include "look/XiButton.h"

using namespace Qt::StringLiterals;

namespace tv::vdx {

Tfgetmc::Tfgetmc() : VdxDialog(u"Tfgetmc"_s, Frame::ToolWindow)
{
    resize(147, 213);
    setWindowColour(Qt::black);
    addBackdrop();
    // The list must hold at least twelve captions, since at() is read for indexes 0 to 11.
    const QStringList& captions = MonthNames::buttonCaptions();
    for (int month = 1; month <= 12; ++month) {
        // Each button sits 16 below the one before it and is 17 high: January is at y 8 and
        // December at y 184, ending at 201.
        auto* button = addButton(u"XiButton%1"_s.arg(month), captions.at(month - 1),
                                 QRect(8, 8 + (month - 1) * 16, 129, 17));
        button->setFont(tv::look::arialFont(11));
        connect(button, &QAbstractButton::clicked, this, [this, month] {
            m_tag = month;
            accept();
        });
    }
}

void Tfgetmc::setup(int scheme)
{
    centreOnPlacement();
    applyScheme(scheme);
}

} // namespace tv::vdx
