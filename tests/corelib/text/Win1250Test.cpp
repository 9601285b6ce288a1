/*
 * Checks the conversion between QString and Windows-1250 bytes, one byte for each character.
 * Strict conversion returns no value when any character cannot be encoded, and the helpers report
 * the first such character, its position, and a ready-made Polish message for a named field. The
 * lossy variant writes '?' in place of such characters, and a null char pointer decodes to empty
 * text.
 */
#include "text/Win1250.h"

#include <gtest/gtest.h>

using namespace tv::text;

TEST(Win1250, PolishLettersRoundTrip)
{
    const QString polish = QStringLiteral("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ €„”–");
    const auto bytes = toWin1250(polish);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), polish.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes->at(2)), 0xBF); // ż
    EXPECT_EQ(fromWin1250(*bytes), polish);
}

TEST(Win1250, EveryByteSurvivesRoundTrip)
{
    QByteArray all;
    // Byte 0 is left out; every other byte value must decode and encode back to itself.
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    const auto back = toWin1250(fromWin1250(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Win1250, RefusesWhatItCannotHold)
{
    const QString withEmoji =
        QStringLiteral("opis ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" ok");
    EXPECT_FALSE(toWin1250(withEmoji).has_value());
    EXPECT_FALSE(fitsWin1250(withEmoji));
    // The emoji starts at index 5, just after "opis ".
    EXPECT_EQ(firstUnencodable(withEmoji), 5);
    EXPECT_FALSE(toWin1250(QStringLiteral("日本")).has_value());
    // The field label loses its trailing blank inside the quotes, and the refused character is
    // followed by its code point.
    EXPECT_EQ(
        unencodableMessage(QStringLiteral("Dział / Wydział "), withEmoji),
        QStringLiteral("Pole \"Dział / Wydział\" zawiera znak, którego nie można zapisać w bazie danych:\n") +
            QString::fromUtf8("\xF0\x9F\x98\x80") +
            QStringLiteral(" (U+1F600)\nUsuń go i spróbuj ponownie."));
    // Each character that cannot be encoded becomes one '?'.
    EXPECT_EQ(toWin1250Lossy(QStringLiteral("a日b")), QByteArray("a?b"));
}

TEST(Win1250, RefusedCharacterIsShownWithItsCodePoint)
{
    struct Case
    {
        QString text;
        QString shown;
    };
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The first refused character is the one reported. A surrogate pair counts as one code point
    // (U+1F600), while a lone surrogate is reported as itself. Text that fits entirely gives an
    // empty string.
    for (const Case& c :
         {Case{QStringLiteral("ab") + emoji + QStringLiteral("日"), emoji + QStringLiteral(" (U+1F600)")},
          Case{QStringLiteral("zażółć 日本"), QStringLiteral("日 (U+65E5)")},
          Case{QStringLiteral("x\u200By"), QStringLiteral("\u200B (U+200B)")},
          Case{QStringLiteral("ą") + QChar(0xD800), QString(QChar(0xD800)) + QStringLiteral(" (U+D800)")},
          Case{QStringLiteral("zażółć gęślą jaźń"), QString()}}) {
        EXPECT_EQ(unencodableCharacter(c.text), c.shown) << c.text.toStdString();
    }
}

TEST(Win1250, NullPointerIsEmpty)
{
    EXPECT_TRUE(fromWin1250(static_cast<const char*>(nullptr)).isEmpty());
}
