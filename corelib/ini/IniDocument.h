#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace tv::ini {

// The text of an INI file as Windows private profile files treat it: section
// and key names are trimmed and compare case-insensitively, a value is the
// text after the first '=' (trimmed, no lists) with one pair of enclosing
// matching quotes ('"' or '\'') removed, a line "=value" is the key "", the
// first of duplicate sections or keys wins, and every line the parser does
// not understand (comments, stray text, lines before the first section) is
// kept as it was.
class IniDocument final
{
public:
    enum class LineEnd
    {
        Lf,
        CrLf,
        Cr
    };

    IniDocument() = default;
    // Accepts LF, CRLF and CR-only line ends (also mixed); remembers the
    // first one the text used.
    static IniDocument parse(const QString& text);
    // The lines joined with the line end the text came with (LF for new text).
    QString toText() const;

    bool isEmpty() const { return m_lines.isEmpty(); }
    const QStringList& lines() const { return m_lines; }
    LineEnd lineEnd() const { return m_lineEnd; }

    // The value as Windows returns it (enclosing quotes removed).
    std::optional<QString> value(const QString& section, const QString& key) const;
    bool hasSection(const QString& section) const;
    // Section names in file order, first spelling of each.
    QStringList sections() const;
    // Key names of a section in file order, first of duplicates only.
    QStringList keys(const QString& section) const;
    // Keys with their values as value() returns them.
    QList<QPair<QString, QString>> entries(const QString& section) const;

    // Replaces the value in place, or adds the key after the section's last
    // non-blank line, or appends the section. The value is written as it is,
    // unless reading would not give it back (blanks at either end, or
    // enclosed in matching quotes): then it is written inside '"'. False
    // when a name or the value cannot be written as one INI line (line
    // breaks, '=' in a key, ']' in a section name, an empty section name).
    bool setValue(const QString& section, const QString& key, const QString& value);
    bool removeKey(const QString& section, const QString& key);
    // Removes the header and the section's key lines; comment lines after its
    // last key stay when another section follows, as they introduce it.
    bool removeSection(const QString& section);

    // Whether a text can stand as a section name, key name or value.
    static bool isValidSectionName(const QString& name);
    static bool isValidKey(const QString& key);
    static bool isValidValue(const QString& value);

private:
    struct Range
    {
        qsizetype header = -1; // line of "[section]"
        qsizetype end = -1;    // first line after the section
    };
    std::optional<Range> findSection(const QString& section) const;
    qsizetype findKey(const Range& range, const QString& key) const;

    QStringList m_lines;
    LineEnd m_lineEnd = LineEnd::Lf;
};

} // namespace tv::ini
