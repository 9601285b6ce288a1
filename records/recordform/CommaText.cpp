/*
 * Splits comma text into its items: commas separate items outside quotes, a quoted stretch keeps
 * its commas, and a doubled quote inside it yields one quote.
 */
#include "CommaText.h"

namespace tv::records {

QStringList CommaText::split(const QString& text)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    QString item;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != u'"')
                item += c;
            else if (i + 1 < text.size() && text.at(i + 1) == u'"')
                item += text.at(++i);
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            items.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    // The last item always counts, so a,b, yields a, b and an empty item.
    items.append(item);
    return items;
}

} // namespace tv::records
