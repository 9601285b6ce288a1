#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>

namespace tv::vdx {

// Key and value rules of the text and number entry dialogs.
class EntryRules final
{
public:
    EntryRules() = delete;

    // Characters the symbol dialogs refuse while their filter is on.
    static bool refusedInSymbol(QChar c);
    static QString symbolRefusedCharacters();

    // Maximum length of an edit box; 0 (or less) means no limit.
    static int editMaxLength(int maximum);

    // Dgetnum2: the spin box's text as typed; not a whole number gives 0.
    static std::int32_t wholeNumberOf(const QString& text);
};

// Dgetnum3's typing rule: digits and Backspace pass; the first "." of the
// dialog passes, any later one is refused even after the first was deleted.
class DecimalEntry final
{
public:
    // True when the typed character may go into the box.
    bool accepts(QChar typed);
    bool pointTyped() const { return m_pointTyped; }

    // The answer for the box's text: -1 for nothing typed (or no number).
    static double valueOf(const QString& text);

private:
    bool m_pointTyped = false;
};

} // namespace tv::vdx
