/*
 * Checks the input rules for edit fields. It covers which characters a symbol field refuses, how a
 * maximum length becomes an edit limit and how typed text becomes a whole number. It also covers
 * how DecimalEntry filters keystrokes one at a time while it remembers whether a point was typed.
 * DecimalEntry keeps state, so each of its tests makes a fresh instance and feeds keys in order;
 * the static helpers are checked on fixed inputs.
 */
#include "logic/EntryRules.h"

#include <gtest/gtest.h>

using tv::vdx::DecimalEntry;
using tv::vdx::EntryRules;

namespace {

TEST(EntryRules, SymbolFilterRefusesItsCharactersOnly)
{
    const QString refused = QStringLiteral(".,/\\@#$%()[]<>?*\"^{}-:;");
    for (QChar c : refused)
        EXPECT_TRUE(EntryRules::refusedInSymbol(c)) << QString(c).toStdString();
    // Letters with diacritics, underscore, space and the other punctuation here must all pass.
    for (QChar c : QStringLiteral("AZaz09_ +=!&'|~ąŁ"))
        EXPECT_FALSE(EntryRules::refusedInSymbol(c)) << QString(c).toStdString();
}

TEST(EntryRules, ZeroMaximumLengthMeansNoLimit)
{
    EXPECT_EQ(EntryRules::editMaxLength(3), 3);
    // Zero, a negative limit and one above 32767 all give 32767; only a limit in range, such as 3,
    // is kept as given.
    EXPECT_EQ(EntryRules::editMaxLength(0), 32767);
    EXPECT_EQ(EntryRules::editMaxLength(-4), 32767);
    EXPECT_EQ(EntryRules::editMaxLength(100000), 32767);
}

TEST(EntryRules, WholeNumberOfTypedText)
{
    EXPECT_EQ(EntryRules::wholeNumberOf(QStringLiteral("15")), 15);
    EXPECT_EQ(EntryRules::wholeNumberOf(QStringLiteral("-3")), -3);
    // Text that is not wholly a number, such as 1x or a lone minus, gives 0.
    EXPECT_EQ(EntryRules::wholeNumberOf(QStringLiteral("1x")), 0);
    EXPECT_EQ(EntryRules::wholeNumberOf(QStringLiteral("-")), 0);
}

TEST(DecimalEntry, SecondPointIsRefusedEvenAfterTheFirstWasDeleted)
{
    DecimalEntry entry;
    EXPECT_TRUE(entry.accepts(u'1'));
    EXPECT_TRUE(entry.accepts(u'.'));
    EXPECT_TRUE(entry.pointTyped());
    EXPECT_TRUE(entry.accepts(u'2'));
    EXPECT_FALSE(entry.accepts(u'.'));
    EXPECT_TRUE(entry.accepts(u'\b'));
    EXPECT_FALSE(entry.accepts(u'.'));
}

TEST(DecimalEntry, OnlyDigitsPass)
{
    DecimalEntry entry;
    for (QChar c : QStringLiteral("-+e, a"))
        EXPECT_FALSE(entry.accepts(c)) << QString(c).toStdString();
    EXPECT_FALSE(entry.pointTyped());
}

TEST(DecimalEntry, ValueOfText)
{
    EXPECT_DOUBLE_EQ(DecimalEntry::valueOf(QStringLiteral("12.5")), 12.5);
    EXPECT_DOUBLE_EQ(DecimalEntry::valueOf(QStringLiteral("007")), 7.0);
    EXPECT_DOUBLE_EQ(DecimalEntry::valueOf(QStringLiteral(".5")), 0.5);
    EXPECT_DOUBLE_EQ(DecimalEntry::valueOf(QString()), -1.0);
    EXPECT_DOUBLE_EQ(DecimalEntry::valueOf(QStringLiteral(".")), -1.0);
    EXPECT_DOUBLE_EQ(DecimalEntry::valueOf(QStringLiteral("1e5")), -1.0);
}

} // namespace
