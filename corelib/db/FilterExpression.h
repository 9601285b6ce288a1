#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace tv::db {

// A client-side filter over a dataset's rows, in the small SQL-like language
// the filter box writes:
//   (upper(nazwa) LIKE '%ABC%') and not (grupa1 = 5)
// Comparisons = <> != < > <= >=, [NOT] LIKE with % and _, IS [NOT] NULL,
// AND, OR, NOT, parentheses, upper()/lower(), 'text' (quote doubled inside)
// and numbers. Keywords and field names are case-insensitive; a comparison
// with NULL is false. Parentheses, NOT and functions nest at most MaxNesting
// deep; AND/OR chains may be of any length.
class FilterExpression final
{
public:
    // Deeper nesting is refused: parsing and evaluating recurse once per level.
    static constexpr int MaxNesting = 100;

    // Maps a field name to its column index, -1 when unknown.
    using FieldResolver = std::function<int(const QString& name)>;

    FilterExpression();
    ~FilterExpression();
    FilterExpression(FilterExpression&&) noexcept;
    FilterExpression& operator=(FilterExpression&&) noexcept;

    // Parses text; on failure returns false and describes the fault in error.
    bool parse(const QString& text, const FieldResolver& resolver, QString* error = nullptr);
    bool isValid() const;
    const QString& text() const { return m_text; }

    // Text comparisons ignore case when set.
    void setCaseInsensitive(bool on) { m_caseInsensitive = on; }
    bool caseInsensitive() const { return m_caseInsensitive; }

    bool matches(const std::vector<QVariant>& row) const;
    // The row's values by column index, read as the expression needs them.
    using ValueAt = std::function<QVariant(int column)>;
    bool matches(const ValueAt& valueAt) const;

    struct Node;

private:
    QString m_text;
    bool m_caseInsensitive = false;
    std::unique_ptr<Node> m_root;
};

} // namespace tv::db
