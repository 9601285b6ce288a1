/*
 * Parses a small SQL-like filter language into a tree of Nodes and tests rows against it. Parser
 * is a recursive-descent parser with one token of lookahead, in the order parseOr, parseAnd,
 * parseNot, parsePrimary, parseCondition, parseOperand, with advance() as the tokenizer. The
 * caller's resolver turns field names into column indexes once, at parse time, and errors unwind
 * as a Failure exception caught in parse(). test() and valueOf() then walk the tree for each row,
 * reading columns through a ValueAt callback. A failed parse leaves the previous tree in place.
 */
#include "FilterExpression.h"

#include "ValueCompare.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace tv::db {

// Which members matter depends on kind. Compare uses op, left and right; Like adds negated, escape
// and contains; IsNull uses left and negated; Not, Upper and Lower use left; Field uses field;
// Literal uses literal, where an invalid QVariant is NULL; Or and And use terms.
struct FilterExpression::Node
{
    enum class Kind
    {
        Or,
        And,
        Not,
        Compare,
        Like,
        IsNull,
        Field,
        Literal,
        Upper,
        Lower
    };
    enum class Op
    {
        Eq,
        Ne,
        Lt,
        Gt,
        Le,
        Ge
    };

    Kind kind = Kind::Literal;
    Op op = Op::Eq;
    bool negated = false;
    int field = -1;
    QVariant literal;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
    QChar escape; // of LIKE ... ESCAPE 'c'
    // A LIKE literal '%text%' with no other wildcard: a plain substring test.
    std::optional<QString> contains;
    // The operands of Or and And, in order: a chain is one node, so its
    // length never adds depth.
    std::vector<std::unique_ptr<Node>> terms;
};

namespace {

using Node = FilterExpression::Node;

// The needle of a LIKE whose pattern is a literal "%text%" where the text
// holds no unescaped wildcard; nothing otherwise.
std::optional<QString> plainContains(const Node& like)
{
    // Only a string literal qualifies as the pattern; a field or a function as the pattern needs a
    // full match for each row.
    if (!like.right || like.right->kind != Node::Kind::Literal ||
        like.right->literal.metaType().id() != QMetaType::QString)
        return std::nullopt;
    const QString pattern = like.right->literal.toString();
    if (pattern.size() < 2 || !pattern.startsWith(u'%') || !pattern.endsWith(u'%'))
        return std::nullopt;
    QString needle;
    const qsizetype end = pattern.size() - 1;
    // The inner text is scanned without the enclosing percent signs. With escape '!', '%50!%%'
    // gives the needle '50%', while '%a_b%' gives nothing because of the bare underscore. An
    // escape as the last inner character has nothing to escape, so the shortcut is refused.
    for (qsizetype i = 1; i < end; ++i) {
        const QChar c = pattern.at(i);
        if (!like.escape.isNull() && c == like.escape) {
            if (i + 1 >= end)
                return std::nullopt;
            needle += pattern.at(++i);
        } else if (c == u'%' || c == u'_') {
            return std::nullopt;
        } else {
            needle += c;
        }
    }
    return needle;
}

struct Token
{
    enum class Type
    {
        End,
        Name,
        String,
        Number,
        Symbol
    };
    Type type = Type::End;
    QString text;
    bool quoted = false; // a quoted name is never a keyword
    qsizetype position = 0;
};

class Parser final
{
public:
    Parser(const QString& text, const FilterExpression::FieldResolver& resolver)
        : m_text(text), m_resolver(resolver)
    {
    }

    std::unique_ptr<Node> parseAll()
    {
        advance();
        auto node = parseOr();
        if (m_token.type != Token::Type::End)
            fail(u"nieoczekiwany tekst „%1”"_s.arg(m_token.text));
        return node;
    }

    const QString& error() const { return m_error; }

private:
    struct Failure
    {
    };

    // Records the message with the current token's 1-based position and throws Failure, which
    // parse() catches; because it never returns, callers may use it to end a branch.
    [[noreturn]] void fail(const QString& what)
    {
        m_error = u"Błąd w wyrażeniu filtru (pozycja %1): %2"_s.arg(m_token.position + 1).arg(what);
        throw Failure{};
    }

    // Keywords match case-insensitively and only as unquoted names, so a quoted "and" is a field
    // name.
    bool isKeyword(const char16_t* word) const
    {
        return m_token.type == Token::Type::Name && !m_token.quoted &&
               m_token.text.compare(QStringView(word), Qt::CaseInsensitive) == 0;
    }

    bool isSymbol(const char16_t* symbol) const
    {
        return m_token.type == Token::Type::Symbol && m_token.text == QStringView(symbol);
    }

    void expectSymbol(const char16_t* symbol)
    {
        if (!isSymbol(symbol))
            fail(u"oczekiwano „%1”"_s.arg(QStringView(symbol)));
        advance();
    }

    void advance();

    std::unique_ptr<Node> binary(Node::Kind kind, std::unique_ptr<Node> left, std::unique_ptr<Node> right)
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    // One more level of parentheses, NOT or function for as long as it lives.
    class Level final
    {
    public:
        // Failing here stops recursion before it goes any deeper. AND and OR chains never create a
        // Level, so a long list of conditions cannot reach MaxNesting.
        explicit Level(Parser& parser) : m_parser(parser)
        {
            if (++m_parser.m_depth > FilterExpression::MaxNesting)
                m_parser.fail(u"wyrażenie jest zagnieżdżone zbyt głęboko (najwięcej %1 poziomów)"_s.arg(
                    FilterExpression::MaxNesting));
        }
        ~Level() { --m_parser.m_depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& m_parser;
    };

    // Parses one operand and, only if the keyword follows, gathers every further operand into the
    // terms of a single node. A lone operand is returned as is, so 'a = 1' gets no wrapper, and
    // 'a=1 or b=2 or c=3' gives one Or node with three terms.
    template <typename Operand>
    std::unique_ptr<Node> chain(Node::Kind kind, const char16_t* keyword, Operand operand)
    {
        auto first = operand();
        if (!isKeyword(keyword))
            return first;
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->terms.push_back(std::move(first));
        while (isKeyword(keyword)) {
            advance();
            node->terms.push_back(operand());
        }
        return node;
    }

    std::unique_ptr<Node> parseOr()
    {
        return chain(Node::Kind::Or, u"or", [this] { return parseAnd(); });
    }

    std::unique_ptr<Node> parseAnd()
    {
        return chain(Node::Kind::And, u"and", [this] { return parseNot(); });
    }

    // NOT binds tighter than AND and can repeat: 'not not x' nests two Not nodes, each counted as
    // one level.
    std::unique_ptr<Node> parseNot()
    {
        if (isKeyword(u"not")) {
            const Level level(*this);
            advance();
            return binary(Node::Kind::Not, parseNot(), nullptr);
        }
        return parsePrimary();
    }

    std::unique_ptr<Node> parsePrimary()
    {
        if (isSymbol(u"(")) {
            const Level level(*this);
            advance();
            auto node = parseOr();
            expectSymbol(u")");
            return node;
        }
        return parseCondition();
    }

    std::unique_ptr<Node> parseCondition();
    std::unique_ptr<Node> parseOperand();

    const QString& m_text;
    const FilterExpression::FieldResolver& m_resolver;
    qsizetype m_pos = 0;
    int m_depth = 0;
    Token m_token;
    QString m_error;
};

// Skips whitespace and records where the token starts for error messages. At the end of the text
// it leaves an End token.
void Parser::advance()
{
    while (m_pos < m_text.size() && m_text[m_pos].isSpace())
        ++m_pos;
    m_token = Token{};
    m_token.position = m_pos;
    if (m_pos >= m_text.size())
        return;
    const QChar c = m_text[m_pos];
    // A doubled quote inside a string stands for one quote, so 'it''s' gives it's.
    if (c == u'\'') {
        QString value;
        for (++m_pos;; ++m_pos) {
            if (m_pos >= m_text.size())
                fail(u"niezamknięty tekst"_s);
            if (m_text[m_pos] == u'\'') {
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\'') {
                    value += u'\'';
                    ++m_pos;
                    continue;
                }
                ++m_pos;
                break;
            }
            value += m_text[m_pos];
        }
        m_token.type = Token::Type::String;
        m_token.text = value;
    } else if (c == u'"' || c == u'[') {
        const QChar close = c == u'"' ? u'"' : u']';
        const qsizetype end = m_text.indexOf(close, m_pos + 1);
        if (end < 0)
            fail(u"niezamknięta nazwa pola"_s);
        m_token.type = Token::Type::Name;
        m_token.text = m_text.mid(m_pos + 1, end - m_pos - 1);
        m_token.quoted = true;
        m_pos = end + 1;
    } else if (c.isDigit() || (c == u'.' && m_pos + 1 < m_text.size() && m_text[m_pos + 1].isDigit())) {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
                ++m_pos;
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
        }
        m_token.type = Token::Type::Number;
        m_token.text = m_text.mid(start, m_pos - start);
    } else if (c.isLetter() || c == u'_') {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_' ||
                                         m_text[m_pos] == u'$' || m_text[m_pos] == u'.'))
            ++m_pos;
        m_token.type = Token::Type::Name;
        m_token.text = m_text.mid(start, m_pos - start);
    } else {
        // Two-character operators are tried first, so '<=' is not read as '<' followed by '='.
        static const QStringList twoChar = {u"<>"_s, u"<="_s, u">="_s, u"!="_s};
        const QString pair = m_text.mid(m_pos, 2);
        m_token.type = Token::Type::Symbol;
        if (twoChar.contains(pair)) {
            m_token.text = pair;
            m_pos += 2;
        } else if (QStringView(u"=<>()-+,").contains(c)) {
            m_token.text = c;
            ++m_pos;
        } else {
            fail(u"nieznany znak „%1”"_s.arg(c));
        }
    }
}

// A leading sign is its own token and is joined to the number text, so '- 5' and '-5' both give
// -5. Integer parsing is tried first: '10' becomes a qlonglong, while '1.5' or '1e3' becomes a
// double.
std::unique_ptr<Node> Parser::parseOperand()
{
    auto node = std::make_unique<Node>();
    if (m_token.type == Token::Type::String) {
        node->literal = m_token.text;
        advance();
        return node;
    }
    if (m_token.type == Token::Type::Number || isSymbol(u"-") || isSymbol(u"+")) {
        QString number;
        if (m_token.type == Token::Type::Symbol) {
            number = m_token.text;
            advance();
            if (m_token.type != Token::Type::Number)
                fail(u"oczekiwano liczby"_s);
        }
        number += m_token.text;
        bool ok = false;
        const qlonglong integer = number.toLongLong(&ok);
        node->literal = ok ? QVariant(integer) : QVariant(number.toDouble(&ok));
        if (!ok)
            fail(u"błędna liczba „%1”"_s.arg(number));
        advance();
        return node;
    }
    if (m_token.type != Token::Type::Name || isKeyword(u"and") || isKeyword(u"or") || isKeyword(u"not"))
        fail(m_token.type == Token::Type::End ? u"niepełne wyrażenie"_s : u"oczekiwano pola lub wartości"_s);
    if (isKeyword(u"null")) {
        advance();
        return node; // a NULL literal
    }
    const QString name = m_token.text;
    advance();
    // A name followed by '(' is a function call. Only UPPER and LOWER exist; each takes one
    // operand and counts as one nesting level.
    if (isSymbol(u"(")) {
        const bool upper = name.compare(u"upper"_s, Qt::CaseInsensitive) == 0;
        if (!upper && name.compare(u"lower"_s, Qt::CaseInsensitive) != 0)
            fail(u"nieznana funkcja „%1”"_s.arg(name));
        const Level level(*this);
        advance();
        node->kind = upper ? Node::Kind::Upper : Node::Kind::Lower;
        node->left = parseOperand();
        expectSymbol(u")");
        return node;
    }
    node->kind = Node::Kind::Field;
    // The resolver returns a column index, or a negative value for an unknown name, which fails
    // the parse.
    node->field = m_resolver(name);
    if (node->field < 0)
        fail(u"nieznane pole „%1”"_s.arg(name));
    return node;
}

// After the first operand comes IS [NOT] NULL, [NOT] LIKE pattern [ESCAPE 'c'], or a comparison
// operator; NOT is accepted here only before LIKE. The substring shortcut for LIKE is worked out
// once, here, rather than for every row.
std::unique_ptr<Node> Parser::parseCondition()
{
    auto left = parseOperand();
    if (isKeyword(u"is")) {
        advance();
        auto node = binary(Node::Kind::IsNull, std::move(left), nullptr);
        if (isKeyword(u"not")) {
            node->negated = true;
            advance();
        }
        if (!isKeyword(u"null"))
            fail(u"oczekiwano NULL"_s);
        advance();
        return node;
    }
    bool negated = false;
    if (isKeyword(u"not")) {
        negated = true;
        advance();
        if (!isKeyword(u"like"))
            fail(u"oczekiwano LIKE"_s);
    }
    if (isKeyword(u"like")) {
        advance();
        auto node = binary(Node::Kind::Like, std::move(left), parseOperand());
        node->negated = negated;
        if (isKeyword(u"escape")) {
            advance();
            if (m_token.type != Token::Type::String || m_token.text.size() != 1)
                fail(u"ESCAPE wymaga jednego znaku"_s);
            node->escape = m_token.text.at(0);
            advance();
        }
        node->contains = plainContains(*node);
        return node;
    }
    // Both '<>' and '!=' mean not equal.
    static const std::pair<const char16_t*, Node::Op> ops[] = {
        {u"=", Node::Op::Eq}, {u"<>", Node::Op::Ne}, {u"!=", Node::Op::Ne}, {u"<", Node::Op::Lt},
        {u">", Node::Op::Gt}, {u"<=", Node::Op::Le}, {u">=", Node::Op::Ge}};
    for (const auto& [symbol, op] : ops) {
        if (isSymbol(symbol)) {
            advance();
            auto node = binary(Node::Kind::Compare, std::move(left), parseOperand());
            node->op = op;
            return node;
        }
    }
    // fail() never returns, so no return statement follows it.
    fail(m_token.type == Token::Type::End ? u"niepełne wyrażenie"_s : u"oczekiwano operatora porównania"_s);
}

using ValueAt = FilterExpression::ValueAt;

// Field reads the row. UPPER and LOWER keep NULL as NULL and otherwise case-map the comparableText
// form. Every other kind yields its literal, which is an invalid QVariant for a NULL literal.
QVariant valueOf(const Node& node, const ValueAt& row)
{
    switch (node.kind) {
    case Node::Kind::Field:
        return row(node.field);
    case Node::Kind::Upper:
    case Node::Kind::Lower: {
        const QVariant inner = valueOf(*node.left, row);
        if (inner.isNull())
            return {};
        const QString text = comparableText(inner);
        return node.kind == Node::Kind::Upper ? text.toUpper() : text.toLower();
    }
    default:
        return node.literal;
    }
}

// Or and And stop at the first term that decides the result. LIKE and NOT LIKE are both false when
// either side is NULL, and so is a comparison whose compareValues result is empty; a surrounding
// NOT then yields true.
bool test(const Node& node, const ValueAt& row, Qt::CaseSensitivity cs)
{
    switch (node.kind) {
    case Node::Kind::Or:
        return std::any_of(node.terms.begin(), node.terms.end(),
                           [&](const auto& term) { return test(*term, row, cs); });
    case Node::Kind::And:
        return std::all_of(node.terms.begin(), node.terms.end(),
                           [&](const auto& term) { return test(*term, row, cs); });
    case Node::Kind::Not:
        return !test(*node.left, row, cs);
    case Node::Kind::IsNull:
        return valueOf(*node.left, row).isNull() != node.negated;
    case Node::Kind::Like: {
        const QVariant value = valueOf(*node.left, row);
        // The precomputed needle replaces pattern matching with a substring search: name LIKE
        // '%ab%' tests whether the text contains "ab".
        if (node.contains)
            return !value.isNull() && comparableText(value).contains(*node.contains, cs) != node.negated;
        const QVariant pattern = valueOf(*node.right, row);
        if (value.isNull() || pattern.isNull())
            return false;
        return likeMatch(comparableText(value), comparableText(pattern), cs, true, node.escape) !=
               node.negated;
    }
    case Node::Kind::Compare: {
        const auto c = compareValues(valueOf(*node.left, row), valueOf(*node.right, row), cs);
        if (!c)
            return false;
        switch (node.op) {
        case Node::Op::Eq:
            return *c == 0;
        case Node::Op::Ne:
            return *c != 0;
        case Node::Op::Lt:
            return *c < 0;
        case Node::Op::Gt:
            return *c > 0;
        case Node::Op::Le:
            return *c <= 0;
        case Node::Op::Ge:
            return *c >= 0;
        }
        return false;
    }
    default: {
        // A bare value used as a condition: true when it is a true or non-zero value.
        const QVariant v = valueOf(node, row);
        return !v.isNull() && v.toBool();
    }
    }
}

} // namespace

FilterExpression::FilterExpression() = default;
FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;
FilterExpression& FilterExpression::operator=(FilterExpression&&) noexcept = default;

// The new tree and text replace the old ones only after a complete successful parse. On failure
// the previous expression stays in use, and error, if given, receives the message.
bool FilterExpression::parse(const QString& text, const FieldResolver& resolver, QString* error)
{
    Parser parser(text, resolver);
    try {
        auto root = parser.parseAll();
        m_root = std::move(root);
        m_text = text;
        return true;
    } catch (...) {
        if (error)
            *error = parser.error();
        return false;
    }
}

bool FilterExpression::isValid() const
{
    return m_root != nullptr;
}

// Columns outside the row read as NULL; a negative index also falls outside, because its size_t
// conversion is huge.
bool FilterExpression::matches(const std::vector<QVariant>& row) const
{
    return matches(
        [&row](int column) { return size_t(column) < row.size() ? row[size_t(column)] : QVariant(); });
}

// With no tree, whether never parsed or after only failed parses, every row matches.
bool FilterExpression::matches(const ValueAt& valueAt) const
{
    if (!m_root)
        return true;
    return test(*m_root, valueAt, m_caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

} // namespace tv::db
