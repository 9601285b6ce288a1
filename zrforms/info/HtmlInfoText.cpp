/*
 * Size, image and caption rules for the HTML message window, kept as static functions apart from
 * the widget that TZR_DLL_InfoHTMLLabel::setup calls.
 */
#include "info/HtmlInfoText.h"

#include <QRegularExpression>

namespace tv::zrforms {

using namespace Qt::StringLiterals;

QSize HtmlInfoText::sizeForCode(int sizeCode, int width, int height)
{
    switch (sizeCode) {
    case 0:
        return {500, 450};
    case 1:
        return {500, 200};
    case 2:
        return {1000, 200};
    case 3:
        return {1000, 450};
    case 99:
        return {width, height};
    default:
        return {0, 0};
    }
}

QString HtmlInfoText::withImages(const QString& html)
{
    static const QRegularExpression marker(u"imgx([0-9])"_s, QRegularExpression::CaseInsensitiveOption);
    QString result = html;
    // The \1 is the captured digit, so "IMGX3" becomes <img src="idx:3">. Only one digit is taken,
    // so "imgx12" gives picture 1 followed by a plain "2".
    result.replace(marker, u"<img src=\"idx:\\1\">"_s);
    return result;
}

QString HtmlInfoText::caption(const QString& caption)
{
    return caption.isEmpty() ? u"Info"_s : caption;
}

} // namespace tv::zrforms
