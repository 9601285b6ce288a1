/*
 * Builds the HTML of the database information window. Each database gets one block: its name,
 * escaped, in bold blue, then its size in bytes, formatted with "#,###,##0" by the formatter
 * passed in. The photo and file blocks follow only when present, each after two line breaks. The
 * default formatter hands the work to util::NumberFormat.
 */
#include "DatabaseInfoText.h"

#include "util/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace tv::sql {

namespace {

QString block(const QString& intro, const DatabaseSizeEntry& entry, const NumberPatternFormatter& format)
{
    // Names are paths; escaping keeps a "&" or "<" in one from breaking the markup.
    return intro + u"<IND x=\"200\"><b><font color=\"clBlue\">"_s + entry.name.toHtmlEscaped() +
           u"</font></b><br>"_s + u"rozmiar pliku bazy danych:<IND x=\"210\"><b>"_s +
           format(double(entry.bytes), u"#,###,##0"_s) + u"</b> bajtów"_s;
}

} // namespace

QString formatNumberPattern(double value, const QString& pattern)
{
    return util::NumberFormat::format(value, pattern);
}

QString databaseInfoHtml(const DatabaseSizeEntry& main, const std::optional<DatabaseSizeEntry>& photo,
                         const std::optional<DatabaseSizeEntry>& file, const NumberPatternFormatter& format)
{
    QString html = block(u"Główna baza programu: "_s, main, format);
    if (photo)
        html += u"<br><br>"_s + block(u"Baza grafik: "_s, *photo, format);
    if (file)
        html += u"<br><br>"_s + block(u"Baza plików: "_s, *file, format);
    return html;
}

} // namespace tv::sql
