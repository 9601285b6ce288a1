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
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

struct KeyLine
{
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    KeyLine k{t.left(eq).trimmed(), t.mid(eq + 1).trimmed()};
    if (k.key.isEmpty())
        return std::nullopt;
    return k;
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
    const qsizetype firstBreak = text.indexOf(u'\n');
    doc.m_crlf = firstBreak > 0 && text.at(firstBreak - 1) == u'\r';
    doc.m_lines = text.split(u'\n');
    // A final line end does not start another line.
    if (doc.m_lines.last().isEmpty())
        doc.m_lines.removeLast();
    for (QString& line : doc.m_lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return doc;
}

QString IniDocument::toText() const
{
    if (m_lines.isEmpty())
        return {};
    const QString eol = m_crlf ? u"\r\n"_s : u"\n"_s;
    return m_lines.join(eol) + eol;
}

std::optional<IniDocument::Range> IniDocument::findSection(const QString& section) const
{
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

qsizetype IniDocument::findKey(const Range& range, const QString& key) const
{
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
    return keyLine(m_lines.at(i))->value;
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
        if (!k || seen.contains(k->key, Qt::CaseInsensitive))
            continue;
        seen.append(k->key);
        result.append({k->key, k->value});
    }
    return result;
}

bool IniDocument::isValidSectionName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(u']') && !hasLineBreak(name);
}

bool IniDocument::isValidKey(const QString& key)
{
    const QString t = key.trimmed();
    return !t.isEmpty() && !t.contains(u'=') && !t.startsWith(u';') && !t.startsWith(u'[') &&
           !hasLineBreak(key);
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
        m_lines.append(u'[' + section.trimmed() + u']');
        m_lines.append(key.trimmed() + u'=' + value);
        return true;
    }
    const qsizetype i = findKey(*range, key);
    if (i >= 0) {
        // Keep the key as the file spells it.
        m_lines[i] = keyLine(m_lines.at(i))->key + u'=' + value;
        return true;
    }
    qsizetype at = range->end;
    while (at > range->header + 1 && m_lines.at(at - 1).trimmed().isEmpty())
        --at;
    m_lines.insert(at, key.trimmed() + u'=' + value);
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
    m_lines.remove(range->header, range->end - range->header);
    return true;
}

} // namespace tv::ini
