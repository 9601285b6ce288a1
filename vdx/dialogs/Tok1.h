#pragma once

#include "VdxDialog.h"

class QLabel;

namespace tv::look {
class XiButton;
}

namespace tv::vdx {

// Message box with one "OK" button (Dok1, Dok2); Enter or Esc closes it. A
// text of several lines is shown whole, icon and button below its last line.
class Tok1 final : public VdxDialog
{
    Q_OBJECT

public:
    enum class Icon
    {
        None,
        Information,
        Warning,
        Error
    };

    Tok1();

    // Dok1: sized to the text, centred on the placement rectangle, scheme colours.
    void setupOk1(const QString& text, bool plain, int scheme, int iconCode);
    // Dok2: designed size and look, free window colour, where the system puts it.
    void setupOk2(const QString& text, bool plain, const QColor& windowColour, int iconCode);

    Icon shownIcon() const { return m_icon; }

private:
    DialogSizing::TextBlock setText(const QString& text, bool plain);
    void showIcon(Icon icon);

    QLabel* m_label = nullptr;
    QLabel* m_image = nullptr;
    tv::look::XiButton* m_ok = nullptr;
    Icon m_icon = Icon::None;
};

} // namespace tv::vdx
