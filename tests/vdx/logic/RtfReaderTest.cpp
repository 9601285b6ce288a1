/*
 * Checks RtfReader, which turns RTF bytes into a QTextDocument. It covers plain text with escapes
 * decoded through the right code page, character and paragraph formats, and refusal of non-RTF or
 * too deeply nested input. It also covers how many document changes one read makes, and loadFile's
 * fallback to plain text. Most tests are tables of small documents read through plain, which also
 * expects every read to succeed, while formatAt looks up the format of found text. A corpus of
 * malformed files, and prefixes of each file, is read only to show that reading returns.
 */
#include "logic/RtfReader.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using tv::vdx::RtfReader;
using namespace Qt::StringLiterals;

namespace {

QString plain(const QByteArray& rtf)
{
    QTextDocument doc;
    QString error;
    // Fails the calling test when read refuses and prints the error, but still returns whatever
    // text the document got.
    EXPECT_TRUE(RtfReader().read(rtf, &doc, &error)) << error.toStdString();
    return doc.toPlainText();
}

// Character format at the first occurrence of needle.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& needle)
{
    const QTextCursor found = doc.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    QTextCursor c = found;
    // charFormat gives the format of the character before the cursor, so a position one past the
    // match start reads the needle's first character.
    c.setPosition(found.selectionStart() + 1);
    return c.charFormat();
}

TEST(RtfReader, TextOfCommonDocuments)
{
    const struct
    {
        const char* name;
        QByteArray rtf;
        const char16_t* text;
    } cases[] = {
        {"paragraphs", "{\\rtf1\\ansi Pierwszy\\par Drugi}", u"Pierwszy\nDrugi"},
        {"win1250 escapes", "{\\rtf1\\ansi\\ansicpg1250 Za\\'bf\\'f3\\'b3\\'e6 g\\'eal\\'b9}",
         u"Zażółć gęlą"},
        {"unicode escapes skip fallback", "{\\rtf1 \\u321?\\u243?d\\u378?}", u"Łódź"},
        {"uc2 skips two", "{\\rtf1\\uc2 a\\u322 xyb}", u"ałb"},
        {"negative unicode", "{\\rtf1 \\u-3980?}", u"\xF074"},
        {"literal symbols", "{\\rtf1 a\\{b\\}c\\\\d}", u"a{b}c\\d"},
        {"font table skipped", "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\*\\generator x;}Tekst}", u"Tekst"},
        {"ignorable destination skipped", "{\\rtf1 A{\\*\\unknowndest junk}B}", u"AB"},
        {"picture skipped", "{\\rtf1 A{\\pict\\pngblip 89504e47}B}", u"AB"},
        {"field result kept", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}", u"link"},
        {"tab and line", "{\\rtf1 a\\tab b\\line c}", u"a\tb\nc"},
        {"raw line breaks ignored", "{\\rtf1 a\r\nb}", u"ab"},
        {"quotes and dashes", "{\\rtf1 \\ldblquote x\\rdblquote\\endash\\emdash\\bullet}",
         u"\u201Cx\u201D\u2013\u2014\u2022"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain(c.rtf), QString::fromUtf16(c.text)) << c.name;
}

// The code page of \'xx escapes: the current font's character set, else the
// document's \ansicpg, else Windows-1250 (0xE3 is "ã" in Windows-1252 and
// "ă" in Windows-1250; 0xB9 is "ą" in Windows-1250 and "¹" in Windows-1252).
TEST(RtfReader, EscapesInTheDeclaredCodePage)
{
    const struct
    {
        const char* name;
        QByteArray rtf;
        const char16_t* text;
    } cases[] = {
        {"ansicpg1252 with a Western font",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 S\\'e3o Paulo}",
         u"São Paulo"},
        {"ansicpg1252 alone", "{\\rtf1\\ansi\\ansicpg1252 S\\'e3o \\'b9}", u"São ¹"},
        {"ansicpg1250 with a Central European font",
         "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\f0 Zaj\\'b9c}",
         u"Zając"},
        {"ansicpg1250 alone", "{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'e3}", u"ąă"},
        {"nothing declared", "{\\rtf1\\ansi \\'b9\\'e6\\'e3}", u"ąćă"},
        {"font character set before the document's",
         "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}}"
         "\\f0\\'e3\\f1\\'e3}",
         u"ãă"},
        {"default font", "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0\\fcharset238 A;}{\\f1\\fcharset0 B;}}\\'e3}",
         u"ã"},
        {"default character set follows the document",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset1 A;}}\\f0\\'e3}", u"ã"},
        {"default character set, nothing declared", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset1 A;}}\\f0\\'e3}",
         u"ă"},
        {"font without a character set", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 A;}}\\f0\\'e3}", u"ã"},
        {"font code page", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238\\cpg1252 A;}}\\f0\\'e3}", u"ã"},
        {"group end restores the font",
         "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 A;}{\\f1\\fcharset0 B;}}"
         "\\f0\\'e3{\\f1\\'e3}\\'e3}",
         u"ăãă"},
        {"plain returns to the default font",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset238 A;}{\\f1\\fcharset0 B;}}\\f1\\'e3\\plain\\'e3}",
         u"ãă"},
        {"font table without groups",
         "{\\rtf1\\ansi{\\fonttbl\\f0\\fcharset0 A;\\f1\\fcharset238 B;}\\f1\\'b9\\f0\\'b9}", u"ą¹"},
        {"Cyrillic font",
         "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}",
         u"Привет"},
        {"double-byte code page",
         "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fcharset128 MS Gothic;}}\\f0\\'82\\'a0}", u"あ"},
        {"Macintosh document", "{\\rtf1\\mac \\'8e}", u"é"},
        {"unknown code page reads as Windows-1250", "{\\rtf1\\ansi\\ansicpg99999 \\'b9}", u"ą"},
        {"font table inside a skipped group",
         "{\\rtf1\\ansi{\\*\\x{\\fonttbl{\\f0\\fcharset0 A;}}}\\f0\\'b9}", u"ą"},
        {"unicode escape's fallback byte skipped", "{\\rtf1\\ansi\\ansicpg1252\\uc1\\u261\\'b9\\'e3}", u"ąã"},
    };
    // In the double-byte case two escaped bytes make one character, so runs of escapes are decoded
    // together rather than byte by byte.
    for (const auto& c : cases)
        EXPECT_EQ(plain(c.rtf), QString::fromUtf16(c.text)) << c.name;
}

TEST(RtfReader, NothingAfterTheDocumentsEnd)
{
    const struct
    {
        const char* name;
        QByteArray rtf;
        const char16_t* text;
    } cases[] = {
        {"text after the end", "{\\rtf1 Koniec}dopisek", u"Koniec"},
        {"stray closing braces", "{\\rtf1 A}}}B{\\b C}", u"A"},
        {"groups inside stay", "{\\rtf1 A{\\b B}C}\\par D", u"ABC"},
        {"line end and NUL after the end", QByteArray("{\\rtf1 A}\r\n\0", 12), u"A"},
    };
    // Reading stops once the outermost group closes. Text, stray braces, new groups, a line end or
    // a NUL after that point are dropped.
    for (const auto& c : cases)
        EXPECT_EQ(plain(c.rtf), QString::fromUtf16(c.text)) << c.name;
}

TEST(RtfReader, CharacterFormats)
{
    QTextDocument doc;
    // The colour table starts with an empty entry, so \cf1 is red and \cf2 is navy. \fs counts
    // half-points, so 32 gives 16 points.
    const QByteArray rtf =
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
        "plain {\\b bold} {\\i italic}\\ul under\\ulnone  {\\fs32 big} {\\cf1 red}\\cf2  navy\\plain  reset}";
    ASSERT_TRUE(RtfReader().read(rtf, &doc));
    EXPECT_EQ(formatAt(doc, u"bold"_s).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(doc, u"plain"_s).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(doc, u"italic"_s).fontItalic());
    EXPECT_TRUE(formatAt(doc, u"under"_s).fontUnderline());
    EXPECT_FALSE(formatAt(doc, u"big"_s).fontUnderline());
    EXPECT_DOUBLE_EQ(formatAt(doc, u"big"_s).fontPointSize(), 16.0);
    EXPECT_EQ(formatAt(doc, u"red"_s).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(doc, u"navy"_s).foreground().color(), QColor(0, 0, 128));
    // After \plain no colour is set at all, not even black.
    EXPECT_FALSE(formatAt(doc, u"reset"_s).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfReader, Alignment)
{
    QTextDocument doc;
    // \qc centres the first paragraph, \pard resets the second to the left, and \qr right-aligns
    // the last.
    ASSERT_TRUE(RtfReader().read("{\\rtf1\\qc srodek\\par\\pard lewo\\par\\qr prawo}", &doc));
    ASSERT_EQ(doc.blockCount(), 3);
    // Only the horizontal bits are compared, so any vertical flag set alongside them does not
    // matter.
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(RtfReader, RefusesNonRtfAndTooDeepNesting)
{
    QTextDocument doc;
    QString error;
    EXPECT_FALSE(RtfReader().read("zwykly tekst", &doc, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    // Five more open groups than MaxDepth, with no closing braces.
    const QByteArray deep = "{\\rtf1 start" + QByteArray(RtfReader::MaxDepth + 5, '{') + "x";
    EXPECT_FALSE(RtfReader().read(deep, &doc, &error));
    EXPECT_FALSE(error.isEmpty());
    // The text read before the depth was exceeded stays in the document.
    EXPECT_EQ(doc.toPlainText(), u"start"_s);
}

// A view lays its document out again at every change. Reading changes the
// document once however many groups it has: a change per group made large
// documents take the square of their size to show.
TEST(RtfReader, DocumentChangesOnceHoweverManyGroupsItHas)
{
    // Bold and italic groups alternate, so each group's format differs from its neighbour's.
    const auto changes = [](int groups) {
        QTextDocument doc;
        doc.documentLayout(); // as in a view
        int count = 0;
        QObject::connect(&doc, &QTextDocument::contentsChange, &doc, [&count] { ++count; });
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < groups; ++i)
            rtf += i % 2 ? "{\\i a}" : "{\\b a}";
        rtf += "\\par koniec}";
        EXPECT_TRUE(RtfReader().read(rtf, &doc));
        EXPECT_EQ(doc.toPlainText(), QString(groups, u'a') + u"\nkoniec"_s);
        return count;
    };
    const int few = changes(2);
    EXPECT_GE(few, 1);
    // The count must not grow with the number of groups: 3000 groups make as many changes as 2.
    EXPECT_EQ(changes(3000), few);
}

TEST(RtfReader, MalformedCorpusNeverCrashes)
{
    const QDir dir(QStringLiteral(VDXLOGIC_CORPUS_DIR "/rtf"));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The step is a 64th of the size, at least 1, so a 640-byte file is read at lengths 0, 10,
        // and so on up to 640.
        const QByteArray data = f.readAll();
        // Every prefix too: a file cut anywhere is read within its bounds.
        for (qsizetype n = 0; n <= data.size(); n += qMax<qsizetype>(1, data.size() / 64)) {
            QTextDocument doc;
            // The result is not checked; only that reading returns.
            RtfReader().read(data.left(n), &doc);
        }
    }
    QTextDocument doc;
    // Out-of-range and empty colour entries, and a \cf index past the table, must not stop the
    // text from being read.
    ASSERT_TRUE(RtfReader().read("{\\rtf1{\\colortbl;\\red999\\green-5\\blue;;;}\\cf200 x\\cf3 y}", &doc));
    EXPECT_EQ(doc.toPlainText(), u"xy"_s);
}

TEST(RtfReader, LoadFileReadsRtfOrPlainText)
{
    tv::test::TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString rtfPath = dir.writeFile(u"a.rtf"_s, "{\\rtf1 {\\b Gruby} tekst}");
    // This file does not start as RTF, so it is expected as plain text with its braces kept, and
    // byte 0xB3 comes out as ł.
    const QString txtPath = dir.writeFile(u"b.txt"_s, "Zwyk\xb3y {\\b nie} rtf\n");
    QTextDocument doc;
    ASSERT_TRUE(RtfReader::loadFile(rtfPath, &doc));
    EXPECT_EQ(doc.toPlainText(), u"Gruby tekst"_s);
    ASSERT_TRUE(RtfReader::loadFile(txtPath, &doc));
    EXPECT_EQ(doc.toPlainText(), u"Zwykły {\\b nie} rtf\n"_s);
    QString error;
    // A missing file gives false and an error text.
    EXPECT_FALSE(RtfReader::loadFile(dir.filePath(u"brak.rtf"_s), &doc, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
