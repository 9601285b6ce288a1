/*
 * Turns a double into text by a picture pattern. format splits the pattern into sections, picks
 * one by the value's sign or exact zero, and parses it into tokens and digit counts. The magnitude
 * becomes a Decimal of 15 significant digits, roundTo cuts it to the section's maximum decimals,
 * and render spreads the integer and fraction digits over the tokens. The helpers share no state.
 */
#include "util/NumberFormat.h"

#include <QList>
#include <cmath>
#include <cstdio>

namespace tv::util {

namespace {

// value = 0.digits * 10^exponent; digits carry no trailing zeros, empty is 0.
struct Decimal
{
    QByteArray digits;
    int exponent = 0;
};

// Reads the digits back from scientific text. 1.005 prints as "1.00500000000000e+00", giving
// digits "100500000000000" (the lead digit plus those after the point) and exponent 0 + 1 = 1.
// Stripping trailing zeros leaves "1005". Zero keeps the empty Decimal.
Decimal toDecimal(double magnitude)
{
    Decimal d;
    if (magnitude == 0.0)
        return d;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    const QByteArray text(buf);
    const qsizetype e = text.indexOf('e');
    d.digits = text.left(1) + text.mid(2, e - 2);
    d.exponent = text.mid(e + 1).toInt() + 1;
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    return d;
}

// Rounds half away from zero to the given number of decimals.
void roundTo(Decimal& d, int decimals)
{
    // keep is how many leading digits survive. 1.005 ("1005", exponent 1) with two decimals keeps
    // 3, and the fourth digit '5' decides the carry, giving "101", that is 1.01.
    const qsizetype keep = qsizetype(d.exponent) + decimals;
    if (keep >= d.digits.size())
        return;
    // Even the first digit lies past the rounding place, as with 0.0004 at two decimals, so the
    // value becomes zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits.at(keep) >= '5';
    d.digits.truncate(keep);
    if (up) {
        qsizetype i = keep - 1;
        while (i >= 0 && d.digits.at(i) == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            d.digits[i] = char(d.digits.at(i) + 1);
        } else {
            // Every kept digit was 9, so the carry adds a new lead digit. 9.996 at two decimals
            // goes from "999" to "000", then to "1000" with exponent 2, and is stripped to "1",
            // which is 10. The same path turns 0.006 at two decimals (keep 0) into "1" with
            // exponent -1, which is 0.01.
            d.digits.prepend('1');
            ++d.exponent;
        }
    }
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    if (d.digits.isEmpty())
        d.exponent = 0;
}

struct Token
{
    enum Kind
    {
        Literal,
        IntDigit,
        Point,
        FracDigit
    };
    Kind kind = Literal;
    QString text;
};

struct Pattern
{
    QList<Token> tokens;
    int intDigits = 0;   // placeholders before the point
    int forcedInt = 0;   // of those, from the first '0' on
    int maxDecimals = 0; // placeholders after the point
    int minDecimals = 0; // up to the last '0' after the point
    bool thousands = false;
    bool hasDigits = false;
};

// Walks the section once. A quote starts a literal that runs to the matching quote, or to the end
// when none closes it. Only the first '.' is a point; a later one is copied. "#,##0.00" has four
// integer placeholders with the first '0' at index 3, giving forcedInt 1, and two '0' decimals,
// giving minDecimals = maxDecimals = 2.
Pattern parse(QStringView section)
{
    Pattern p;
    bool pointSeen = false;
    int firstZero = -1;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (c == u'"' || c == u'\'') {
            const qsizetype end = section.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? section.size() : end;
            p.tokens.append(Token{Token::Literal, section.mid(i + 1, stop - i - 1).toString()});
            i = stop;
        } else if (c == u'0' || c == u'#') {
            p.hasDigits = true;
            if (pointSeen) {
                ++p.maxDecimals;
                if (c == u'0')
                    p.minDecimals = p.maxDecimals;
                p.tokens.append(Token{Token::FracDigit, {}});
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = p.intDigits;
                ++p.intDigits;
                p.tokens.append(Token{Token::IntDigit, {}});
            }
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            p.tokens.append(Token{Token::Point, {}});
        } else if (c == u',') {
            p.thousands = true;
        } else {
            p.tokens.append(Token{Token::Literal, QString(c)});
        }
    }
    p.forcedInt = firstZero < 0 ? 0 : p.intDigits - firstZero;
    return p;
}

// Puts a separator before each digit whose count of remaining digits is a multiple of three.
// "1234567" gets separators before '2' and '5'; "123" gets none.
QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QChar(0x00A0); // Polish grouping: a non-breaking space
        out += digits.at(i);
    }
    return out;
}

// Splits the Decimal at its exponent into integer and fraction text and pads both to the pattern's
// minimums. It then walks the tokens. The whole integer text goes out once: at the first integer
// placeholder, or else before the point or first decimal. Later integer placeholders add nothing.
QString render(const Pattern& p, const Decimal& d, bool negative)
{
    QString intText;
    QString fracText;
    for (qsizetype i = 0; i < d.digits.size(); ++i) {
        if (i < d.exponent)
            intText += QChar::fromLatin1(d.digits.at(i));
        else
            fracText += QChar::fromLatin1(d.digits.at(i));
    }
    if (d.exponent > d.digits.size())
        intText += QString(d.exponent - d.digits.size(), u'0');
    // A negative exponent means zeros right after the point: "12" with exponent -2 is 0.0012.
    if (d.exponent < 0 && !fracText.isEmpty())
        fracText.prepend(QString(-d.exponent, u'0'));
    // forcedInt 1 turns the empty integer part of 0.5 into "0"; the pattern "00" pads 5 to "05".
    if (intText.size() < p.forcedInt)
        intText.prepend(QString(p.forcedInt - intText.size(), u'0'));
    if (fracText.size() < p.minDecimals)
        fracText += QString(p.minDecimals - fracText.size(), u'0');
    if (p.thousands)
        intText = groupThousands(intText);

    QString out;
    if (negative)
        out += u'-';
    bool intWritten = false;
    qsizetype fracIndex = 0;
    for (const Token& t : p.tokens) {
        if (t.kind != Token::Literal && t.kind != Token::IntDigit && !intWritten) {
            out += intText;
            intWritten = true;
        }
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::IntDigit:
            if (!intWritten) {
                out += intText;
                intWritten = true;
            }
            break;
        case Token::Point:
            // 1 with "0.##" has no fraction text and prints "1", not "1.".
            if (!fracText.isEmpty())
                out += u'.';
            break;
        case Token::FracDigit:
            if (fracIndex < fracText.size())
                out += fracText.at(fracIndex);
            ++fracIndex;
            break;
        }
    }
    return out;
}

// Splits at ';' outside quotes, so a quoted ';' stays in its section. The text after the last ';'
// is always a section, so "0;;" gives three sections, the last two empty.
QList<QStringView> splitSections(QStringView pattern)
{
    QList<QStringView> sections;
    qsizetype start = 0;
    QChar quote;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(pattern.mid(start, i - start));
            start = i + 1;
        }
    }
    sections.append(pattern.mid(start));
    return sections;
}

} // namespace

QString NumberFormat::format(double value, QStringView pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15);

    const QList<QStringView> sections = splitSections(pattern);
    // The section follows the value itself, not its rounded text: only an
    // exact zero takes the zero section, and a tiny negative value the
    // negative one.
    if (value == 0.0 && sections.size() > 2 && !sections.at(2).isEmpty())
        return render(parse(sections.at(2)), Decimal{}, false);
    // Negative zero counts as zero: it equals 0.0 above and is not below 0 here.
    const bool negative = value < 0;
    QStringView section = sections.at(0);
    bool signInSection = false;
    // A negative section writes its own sign as a literal, so no minus is added for it. Sections
    // beyond the third are never looked at.
    if (negative && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        signInSection = true;
    }

    const Pattern p = parse(section);
    // A section without placeholders prints its literals and no number.
    if (!p.hasDigits)
        return render(p, Decimal{}, false);
    Decimal d = toDecimal(std::fabs(value));
    roundTo(d, p.maxDecimals);
    // A number that rounds to zero shows no sign ("-0.00" reads as a fault).
    return render(p, d, negative && !signInSection && !d.digits.isEmpty());
}

} // namespace tv::util
