/*
 * Tests reading browser session stores: unpacking the mozLz4 container, reducing each tab of the
 * session JSON to its current page with URL and title lower-cased, and refusing stores by their
 * declared decoded size. openTabs searches every firefox profile under a home folder and, when
 * given a list, reports why a store was refused. A local helper builds genuine mozLz4 data with
 * the LZ4 library, and temporary home folders lay out profile directories on disk for the
 * file-level functions.
 */
#include "logic/BrowserSession.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <lz4.h>

using tv::vdx::BrowserSession;
using tv::vdx::BrowserTab;
using namespace Qt::StringLiterals;

namespace {

// Builds the container: the 7-character magic plus its terminating NUL (8 bytes), the decoded size
// as 4 little-endian bytes, then a raw LZ4 block. A 300-byte JSON gets the size bytes 0x2C 0x01
// 0x00 0x00.
QByteArray mozLz4(const QByteArray& json)
{
    QByteArray out("mozLz40", 8);
    for (int i = 0; i < 4; ++i)
        out += char((quint32(json.size()) >> (8 * i)) & 0xFF);
    // The buffer is sized by LZ4_compressBound so compression cannot overrun it, and left(n) trims
    // it to the bytes actually written.
    QByteArray block(LZ4_compressBound(int(json.size())), Qt::Uninitialized);
    const int n = LZ4_compress_default(json.constData(), block.data(), int(json.size()), int(block.size()));
    return out + block.left(n);
}

// Fixture of tab rules. An index is 1-based, so index 2 picks the second entry. A missing index
// still yields the only entry. Index 9 with one entry still yields that entry. A tab with no
// entries is left out of the result, so four tabs give three.
const QByteArray kSession = R"({"windows":[
  {"tabs":[
    {"index":2,"entries":[{"url":"https://old.example/","title":"Old"},
                          {"url":"https://Example.COM/Produkty","title":"Produkty ŁÓDŹ"}]},
    {"entries":[{"url":"about:blank"}]}
  ]},
  {"tabs":[{"index":9,"entries":[{"url":"http://b.example/","title":"B"}]},
           {"index":1,"entries":[]}]}
]})";

TEST(BrowserSession, TabsShowTheirCurrentPageLowerCased)
{
    // URLs and titles come out lower-cased, Polish letters included.
    const QList<BrowserTab> tabs = BrowserSession::tabsFromJson(kSession);
    const QList<BrowserTab> expected = {
        {u"https://example.com/produkty"_s, u"produkty łódź"_s},
        {u"about:blank"_s, u""_s},
        {u"http://b.example/"_s, u"b"_s},
    };
    EXPECT_EQ(tabs, expected);
}

TEST(BrowserSession, DecodesMozLz4AndRefusesOtherData)
{
    const auto json = BrowserSession::decodeMozLz4(mozLz4(kSession));
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(*json, kSession);
    QByteArray lying = mozLz4(kSession);
    // Byte 8 is the low byte of the size field; raising it makes the header claim more bytes than
    // the block unpacks to.
    lying[8] = char(lying[8] + 1); // claims one byte more than the block holds
    // Each case is refused. They are: no data; the magic without its NUL and size; plain JSON with
    // no header; a header claiming the wrong size; a store cut to 40 bytes; and a header claiming
    // 0xFFFFFFFF bytes over junk.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("mozLz40"),
        kSession,
        lying,
        mozLz4(kSession).left(40),
        QByteArray("mozLz40\0\xff\xff\xff\xff", 12) + QByteArray(100, 'x'),
    };
    for (const QByteArray& bad : cases)
        EXPECT_FALSE(BrowserSession::decodeMozLz4(bad).has_value()) << bad.size();
    // Text that is not JSON, and JSON without a windows object, both give no tabs.
    EXPECT_TRUE(BrowserSession::tabsFromJson("nie json").isEmpty());
    EXPECT_TRUE(BrowserSession::tabsFromJson("[]").isEmpty());
}

// A store that decodes to more than the limit is refused by its declared
// size, before anything is decoded; one at the limit is read.
TEST(BrowserSession, StoreDecodingPastTheLimitIsRefused)
{
    // Pads the single tab's title with 'x' so that the whole JSON is exactly decodedSize bytes
    // long once unpacked.
    const auto store = [](qsizetype decodedSize) {
        const QByteArray head = R"({"windows":[{"tabs":[{"entries":[{"url":"https://a/","title":")";
        const QByteArray tail = R"("}]}]}]})";
        return mozLz4(head + QByteArray(decodedSize - head.size() - tail.size(), 'x') + tail);
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString atLimit = home.filePath(u"at-limit.jsonlz4"_s);
    const QString over = home.filePath(u"over.jsonlz4"_s);
    // One store decodes to exactly MaxDecodedSize and another to one byte more; only the first may
    // be read.
    for (const auto& [path, size] : {std::pair{atLimit, BrowserSession::MaxDecodedSize},
                                     std::pair{over, BrowserSession::MaxDecodedSize + 1}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(store(size));
    }
    QString error;
    EXPECT_EQ(BrowserSession::tabsFromFile(atLimit, &error).size(), 1) << error.toStdString();
    EXPECT_TRUE(BrowserSession::tabsFromFile(over, &error).isEmpty());
    // The refusal names the file and gives both sizes in MB, the actual one with one decimal.
    EXPECT_EQ(error, u"Nie można odczytać pliku „%1”: zapis sesji po rozpakowaniu miałby 8.0 MB "
                     u"(dopuszczalne najwyżej 8 MB)."_s.arg(over));

    // Every profile's store is read; the refused one says why.
    QStringList problems;
    // openTabs looks for the store as recovery.jsonlz4 inside each profile's sessionstore-backups
    // folder under .mozilla/firefox.
    const QString profile = home.path() + u"/.mozilla/firefox/x.default/sessionstore-backups/"_s;
    ASSERT_TRUE(QDir().mkpath(profile));
    ASSERT_TRUE(QFile::copy(over, profile + u"recovery.jsonlz4"_s));
    // The oversized store yields no tabs, but its reason is added to problems instead of being
    // dropped.
    EXPECT_TRUE(BrowserSession::openTabs(home.path(), &problems).isEmpty());
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(u"po rozpakowaniu"_s)) << problems[0].toStdString();
}

TEST(BrowserSession, ReadsEveryProfileAndNothingWithoutFirefox)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A home with no .mozilla folder gives no tabs and no failure.
    EXPECT_TRUE(BrowserSession::openTabs(home.path()).isEmpty());
    const QString folder = home.path() + u"/.mozilla/firefox/abcd.default-release/sessionstore-backups"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile store(folder + u"/recovery.jsonlz4"_s);
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(
        mozLz4(R"({"windows":[{"tabs":[{"index":1,"entries":[{"url":"https://A/","title":"T"}]}]}]})"));
    store.close();
    // A second profile holds a store that is not mozLz4, to show that one broken profile does not
    // hide the others.
    const QString broken = home.path() + u"/.mozilla/firefox/zzzz.other/sessionstore-backups"_s;
    ASSERT_TRUE(QDir().mkpath(broken));
    QFile bad(broken + u"/recovery.jsonlz4"_s);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("garbage");
    bad.close();
    EXPECT_EQ(BrowserSession::sessionFiles(home.path()).size(), 2);
    const QList<BrowserTab> tabs = BrowserSession::openTabs(home.path());
    EXPECT_EQ(tabs, (QList<BrowserTab>{{u"https://a/"_s, u"t"_s}}));
}

} // namespace
