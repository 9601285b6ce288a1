/*
 * Gives one line edit its own proxy style, which answers the password-character and mask-delay
 * hints, and then switches the edit to password echo.
 */
#include "MaskedEcho.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace tv::vdx {

namespace {

class HashMaskStyle final : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return u'#';
        // A delay of 0 hides each character at once instead of briefly showing it; every other
        // hint goes to the base style.
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void maskWithHash(QLineEdit* edit)
{
    auto* style = new HashMaskStyle;
    // setStyle does not take ownership, so parenting the style to the edit frees it together with
    // the edit.
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
}

} // namespace tv::vdx
