#include "DialogSizing.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace tv::vdx {

DialogSizing::TextBlock DialogSizing::textBlock(const QFontMetrics& metrics, const QString& text,
                                                int maxWidth)
{
    TextBlock block;
    if (!text.contains(u'\n')) {
        block.width = metrics.horizontalAdvance(text);
        block.height = metrics.height();
        return block;
    }
    block.multiLine = true;
    // A line's drawn width: its advance rounded up (the rounded advance may
    // be a fraction short and wrap the line's last word).
    const QRect unbounded(0, 0, 1 << 20, 1 << 20);
    for (const QString& line : text.split(u'\n'))
        block.width = std::max(block.width, metrics.boundingRect(unbounded, 0, line).width());
    block.width = std::min(block.width, std::max(maxWidth, 1));
    // The label draws with the same flags, so it wraps where this measures.
    block.height =
        metrics.boundingRect(QRect(0, 0, block.width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    block.extraHeight = std::max(0, block.height - metrics.height());
    return block;
}

int DialogSizing::ok1Width(int textWidth)
{
    return std::max(textWidth, 100) + 65;
}

int DialogSizing::ok1ButtonWidth(int windowWidth)
{
    return windowWidth / 2;
}

int DialogSizing::alarmWidth(int textWidth)
{
    // w / 5 never ends in exactly .5, so the rounding rule does not matter.
    const int w = textWidth + int(std::lround(textWidth / 5.0));
    return std::max(w, 200) + 65;
}

int DialogSizing::taknieWidth(int textWidth)
{
    return std::max(textWidth + 30, 200) + 65;
}

int DialogSizing::takNieCancelWidth(int textWidth)
{
    return std::max(textWidth + 30, 300) + 65;
}

int DialogSizing::ok4Width(int width)
{
    return width > 150 ? width : 209;
}

int DialogSizing::miniMenuWidth(int textWidth)
{
    return textWidth < 100 ? 200 : textWidth + 100;
}

int DialogSizing::miniMenuLongestItem(const QStringList& items, int count)
{
    if (count < 2 || items.size() < 2)
        return 0;
    int chosen = items[1].size() < items[0].size() ? 0 : 1;
    for (int i = 2; i < std::min<int>(count, int(items.size())); ++i) {
        if (!(items[i].size() < items[chosen].size()))
            chosen = i;
    }
    return chosen;
}

} // namespace tv::vdx
