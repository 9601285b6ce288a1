/*
 * Holds an INI file as its list of lines and edits those lines in place, so comments, spacing and
 * unknown lines survive a round trip. A section runs from its header to the next header, and
 * section and key names compare case-insensitively. Lookups take the first match and strip one
 * pair of quotes from a value; writes add quotes where reading would otherwise change the value.
 * The line-end style is taken from the first line break and used for every line written.
 */
#include "IniDocument.h"

namespace tv::ini {
namespace {

using namespace Qt::StringLiterals;

// Name of the section a header line opens; a missing ']' ends at the line end.
std::optional<QString> headerName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    // "  [Main] ; note" gives "Main", and "[Main" gives "Main".
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

struct KeyLine
{
    QString key;
    QString value;
};

// A line with '=' in a section; the key may be empty ("=value").
std::optional<KeyLine> keyLine(const QString& line)
{
    const QString t = line.trimmed();
    // Comment and header lines are never keys, even a header such as "[a=b]".
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c".
    return KeyLine{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

bool enclosedInQuotes(const QString& text)
{
    // Needs two characters, so a lone quote is not taken as a quoted value.
    return text.size() >= 2 && isQuote(text.front()) && text.back() == text.front();
}

// Windows drops one pair of matching quotes around a value when it reads it.
QString unquoted(const QString& raw)
{
    return enclosedInQuotes(raw) ? raw.mid(1, raw.size() - 2) : raw;
}

// The text to write so that reading gives the value back.
QString written(const QString& value)
{
    // Values with surrounding spaces or existing outer quotes get one more pair, since reading
    // trims and unquotes: " x" is written as "\" x\"", and "\"q\"" as "\"\"q\"\"", which reads
    // back as "\"q\"".
    if (value.trimmed() != value || enclosedInQuotes(value))
        return u'"' + value + u'"';
    return value;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

IniDocument IniDocument::parse(const QString& text)
{
    IniDocument doc;
    if (text.isEmpty())
        return doc;
    qsizetype start = 0;
    // CR, LF and CRLF each end a line, and CRLF counts as one break.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        const bool crlf = c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
        if (doc.m_lines.isEmpty())
            doc.m_lineEnd = crlf ? LineEnd::CrLf : c == u'\r' ? LineEnd::Cr : LineEnd::Lf;
        doc.m_lines.append(text.mid(start, i - start));
        if (crlf)
            ++i;
        start = i + 1;
    }
    // A final line end does not start another line.
    if (start < text.size())
        doc.m_lines.append(text.mid(start));
    return doc;
}

QString IniDocument::toText() const
{
    if (m_lines.isEmpty())
        return {};
    const QString eol = m_lineEnd == LineEnd::CrLf ? u"\r\n"_s : m_lineEnd == LineEnd::Cr ? u"\r"_s : u"\n"_s;
    // The last line gets a line end too, so text without a final break gains one on a round trip.
    return m_lines.join(eol) + eol;
}

// Only the first header with the name counts; a later section with the same name is not found. end
// is one past the section's last line.
std::optional<IniDocument::Range> IniDocument::findSection(const QString& sectionName) const
{
    const QString section = sectionName.trimmed();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = headerName(m_lines.at(i));
        if (!name || !sameName(*name, section))
            continue;
        Range r{i, i + 1};
        while (r.end < m_lines.size() && !headerName(m_lines.at(r.end)))
            ++r.end;
        return r;
    }
    return std::nullopt;
}

qsizetype IniDocument::findKey(const Range& range, const QString& keyName) const
{
    const QString key = keyName.trimmed();
    // The first matching key in the section wins, as on reading.
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const auto k = keyLine(m_lines.at(i));
        if (k && sameName(k->key, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const qsizetype i = findKey(*range, key);
    if (i < 0)
        return std::nullopt;
    // findKey matched this line, so keyLine cannot fail here.
    return unquoted(keyLine(m_lines.at(i))->value);
}

bool IniDocument::hasSection(const QString& section) const
{
    return findSection(section).has_value();
}

QStringList IniDocument::sections() const
{
    QStringList names;
    for (const QString& line : m_lines) {
        const auto name = headerName(line);
        // A name repeated in any case is listed once, spelled as it first appears.
        if (name && !names.contains(*name, Qt::CaseInsensitive))
            names.append(*name);
    }
    return names;
}

QStringList IniDocument::keys(const QString& section) const
{
    QStringList names;
    for (const auto& entry : entries(section))
        names.append(entry.first);
    return names;
}

QList<QPair<QString, QString>> IniDocument::entries(const QString& section) const
{
    QList<QPair<QString, QString>> result;
    const auto range = findSection(section);
    if (!range)
        return result;
    QStringList seen;
    for (qsizetype i = range->header + 1; i < range->end; ++i) {
        const auto k = keyLine(m_lines.at(i));
        // Later duplicates of a key are skipped, matching what value() returns.
        if (!k || seen.contains(k->key, Qt::CaseInsensitive))
            continue;
        seen.append(k->key);
        result.append({k->key, unquoted(k->value)});
    }
    return result;
}

bool IniDocument::isValidSectionName(const QString& name)
{
    // A ']' would end the header early, and a line break would split the line.
    return !name.trimmed().isEmpty() && !name.contains(u']') && !hasLineBreak(name);
}

// The empty key is one: Windows reads "=value" as it.
bool IniDocument::isValidKey(const QString& key)
{
    const QString t = key.trimmed();
    // A '=' would move the split, and a leading ';' or '[' would make the line read as a comment
    // or a header.
    return !t.contains(u'=') && !t.startsWith(u';') && !t.startsWith(u'[') && !hasLineBreak(key);
}

bool IniDocument::isValidValue(const QString& value)
{
    return !hasLineBreak(value);
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!isValidSectionName(section) || !isValidKey(key) || !isValidValue(value))
        return false;
    const auto range = findSection(section);
    if (!range) {
        // A missing section is added at the end of the file together with its key.
        m_lines.append(u'[' + section.trimmed() + u']');
        m_lines.append(key.trimmed() + u'=' + written(value));
        return true;
    }
    const qsizetype i = findKey(*range, key);
    if (i >= 0) {
        // Keep the key as the file spells it.
        m_lines[i] = keyLine(m_lines.at(i))->key + u'=' + written(value);
        return true;
    }
    qsizetype at = range->end;
    while (at > range->header + 1 && m_lines.at(at - 1).trimmed().isEmpty())
        --at;
    m_lines.insert(at, key.trimmed() + u'=' + written(value));
    return true;
}

bool IniDocument::removeKey(const QString& section, const QString& key)
{
    const auto range = findSection(section);
    if (!range)
        return false;
    const qsizetype i = findKey(*range, key);
    if (i < 0)
        return false;
    m_lines.removeAt(i);
    return true;
}

bool IniDocument::removeSection(const QString& section)
{
    const auto range = findSection(section);
    if (!range)
        return false;
    qsizetype end = range->end;
    // The last section in the file is removed through to the end, its trailing comments included.
    if (end < m_lines.size()) {
        // What follows the last key (from its first comment on) introduces
        // the next section and stays with it.
        qsizetype lastKey = range->header;
        for (qsizetype i = range->header + 1; i < range->end; ++i) {
            if (keyLine(m_lines.at(i)))
                lastKey = i;
        }
        end = lastKey + 1;
        while (end < range->end && m_lines.at(end).trimmed().isEmpty())
            ++end;
    }
    m_lines.remove(range->header, end - range->header);
    return true;
}

} // namespace tv::ini
