#include "logic/EntryRules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tv::vdx {

namespace {
// QLineEdit's own "no limit".
constexpr int UnlimitedLength = 32767;
} // namespace

QString EntryRules::symbolRefusedCharacters()
{
    return u".,/\\@#$%()[]<>?*\"^{}-:;"_s;
}

bool EntryRules::refusedInSymbol(QChar c)
{
    return symbolRefusedCharacters().contains(c);
}

int EntryRules::editMaxLength(int maximum)
{
    return maximum > 0 ? std::min(maximum, UnlimitedLength) : UnlimitedLength;
}

std::int32_t EntryRules::wholeNumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool DecimalEntry::accepts(QChar typed)
{
    if (typed == u'\b')
        return true;
    if (typed == u'.') {
        if (m_pointTyped)
            return false;
        m_pointTyped = true;
        return true;
    }
    return typed >= u'0' && typed <= u'9';
}

double DecimalEntry::valueOf(const QString& text)
{
    if (text.isEmpty())
        return -1.0;
    // Only what can be typed counts (a pasted "1e5" or "inf" is no answer).
    if (!std::all_of(text.cbegin(), text.cend(),
                     [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); }))
        return -1.0;
    bool ok = false;
    // QString::toDouble always reads "." as the decimal point.
    const double value = text.toDouble(&ok);
    return ok ? value : -1.0;
}

} // namespace tv::vdx
