/*
 * Tests the RTF reader, which fills a QTextDocument. It covers the text produced by control words,
 * escapes and skipped groups, the character formats, and paragraph alignment. Non-RTF input and
 * nesting deeper than MaxDepth are refused, and text read before the limit is kept. A malformed
 * corpus, and prefixes of each file, must be read without crashing. loadFile reads an RTF file, or
 * takes any other file as Windows-1250 plain text.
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

// A failed read counts as a test failure and shows its error, yet the text read so far is still
// returned.
QString plain(const QByteArray& rtf)
{
    QTextDocument doc;
    QString error;
    EXPECT_TRUE(RtfReader().read(rtf, &doc, &error)) << error.toStdString();
    return doc.toPlainText();
}

// Character format at the first occurrence of needle.
QTextCharFormat formatAt(const QTextDocument& doc, const QString& needle)
{
    // charFormat gives the format of the character before the cursor, so moving one past the match
    // start reads the needle's first character.
    const QTextCursor found = doc.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    QTextCursor c = found;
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
    // Each case's name is printed with a failure, so a single loop still shows which case broke.
    for (const auto& c : cases)
        EXPECT_EQ(plain(c.rtf), QString::fromUtf16(c.text)) << c.name;
}

TEST(RtfReader, CharacterFormats)
{
    QTextDocument doc;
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
    EXPECT_FALSE(formatAt(doc, u"reset"_s).hasProperty(QTextFormat::ForegroundBrush));
}

TEST(RtfReader, Alignment)
{
    QTextDocument doc;
    // Each \par starts a new block, giving 3 blocks. \pard returns the second one to left
    // alignment after the centred first.
    ASSERT_TRUE(RtfReader().read("{\\rtf1\\qc srodek\\par\\pard lewo\\par\\qr prawo}", &doc));
    ASSERT_EQ(doc.blockCount(), 3);
    // Alignment can also carry vertical flags, so only the horizontal part is compared.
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
    // The read stops at the depth limit and fails. "start", read before the limit, stays in the
    // document, and "x" past it does not.
    const QByteArray deep = "{\\rtf1 start" + QByteArray(RtfReader::MaxDepth + 5, '{') + "x";
    EXPECT_FALSE(RtfReader().read(deep, &doc, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc.toPlainText(), u"start"_s);
}

TEST(RtfReader, MalformedCorpusNeverCrashes)
{
    const QDir dir(QStringLiteral(VDXLOGIC_CORPUS_DIR "/rtf"));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // Every prefix too: a file cut anywhere is read within its bounds.
        for (qsizetype n = 0; n <= data.size(); n += qMax<qsizetype>(1, data.size() / 64)) {
            QTextDocument doc;
            RtfReader().read(data.left(n), &doc);
        }
    }
    QTextDocument doc;
    // Out-of-range and missing colour values, extra empty entries and \cf200 past the table must
    // still give the text.
    ASSERT_TRUE(RtfReader().read("{\\rtf1{\\colortbl;\\red999\\green-5\\blue;;;}\\cf200 x\\cf3 y}", &doc));
    EXPECT_EQ(doc.toPlainText(), u"xy"_s);
}

TEST(RtfReader, LoadFileReadsRtfOrPlainText)
{
    tv::test::TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString rtfPath = dir.writeFile(u"a.rtf"_s, "{\\rtf1 {\\b Gruby} tekst}");
    // This file does not start as RTF, so it is taken as Windows-1250 text: \xb3 becomes ł and the
    // braces stay as written.
    const QString txtPath = dir.writeFile(u"b.txt"_s, "Zwyk\xb3y {\\b nie} rtf\n");
    QTextDocument doc;
    ASSERT_TRUE(RtfReader::loadFile(rtfPath, &doc));
    EXPECT_EQ(doc.toPlainText(), u"Gruby tekst"_s);
    ASSERT_TRUE(RtfReader::loadFile(txtPath, &doc));
    EXPECT_EQ(doc.toPlainText(), u"Zwykły {\\b nie} rtf\n"_s);
    QString error;
    // A missing file fails with a message rather than loading an empty document.
    EXPECT_FALSE(RtfReader::loadFile(dir.filePath(u"brak.rtf"_s), &doc, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
