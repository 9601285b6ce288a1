// The viewer's call record read from bytes laid out by offset, as a host
// writes them: 32-bit fields where the 32-bit hosts have them, pointer slots
// of this platform's width.
#include "logview/LogCallRecord.h"

#include "zrforms.h"

#include <QByteArray>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The record's offsets for a pointer width: the 32-bit table of the hosts
// when it is 4, the same fields with wider slots otherwise.
struct Layout
{
    std::size_t pointer;
    std::size_t names() const { return pointer; }
    std::size_t count() const { return (21 * pointer + 180 + 7) / 8 * 8; }
    std::size_t colours() const { return count() + 8 + 584; }
    std::size_t textColours() const { return colours() + 80; }
    std::size_t size() const { return textColours() + 80 + 368; }
};

template <typename T> void put(std::vector<unsigned char>& bytes, std::size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

} // namespace

TEST(LogCallRecord, OffsetsOfThe32BitHostsAndOfThisPlatform)
{
    const Layout host32{4};
    EXPECT_EQ(host32.count(), 264u);
    EXPECT_EQ(host32.colours(), 856u);
    EXPECT_EQ(host32.textColours(), 936u);
    EXPECT_EQ(host32.size(), 1384u);
    const Layout here{sizeof(void*)};
    EXPECT_EQ(here.size(), sizeof(ZrLogViewRecord));
    EXPECT_EQ(here.count(), offsetof(ZrLogViewRecord, kindCount));
    EXPECT_EQ(here.colours(), offsetof(ZrLogViewRecord, kindColours));
    EXPECT_EQ(here.textColours(), offsetof(ZrLogViewRecord, kindTextColours));
}

TEST(LogCallRecord, ReadsTitleKindsAndColoursFromTheirOffsets)
{
    const Layout layout{sizeof(void*)};
    std::vector<unsigned char> bytes(layout.size(), 0xEE); // reserved areas hold noise
    const QByteArray title("Dziennik zdarze\xf1");         // Windows-1250 "ń"
    const std::array<QByteArray, 3> names{"Logowanie", "Edycja tabel produktu", "Kasowanie komentarzy"};
    put(bytes, 0, title.constData());
    for (std::size_t k = 0; k < 20; ++k)
        put(bytes, layout.names() + k * layout.pointer, k < names.size() ? names[k].constData() : nullptr);
    // The high half of the 64-bit count is not read.
    put(bytes, layout.count(), std::int64_t(0x7'0000'0003));
    for (std::size_t k = 0; k < 20; ++k) {
        put(bytes, layout.colours() + 4 * k, std::uint32_t(0x100000 + k));
        put(bytes, layout.textColours() + 4 * k, std::uint32_t(0x200000 + k));
    }
    ZrLogViewRecord record;
    ASSERT_EQ(bytes.size(), sizeof record);
    std::memcpy(&record, bytes.data(), sizeof record);

    const tv::log::LogViewerRecord kinds = tv::zrforms::LogCallRecord::decode(record);
    EXPECT_EQ(kinds.title, u"Dziennik zdarzeń"_s);
    EXPECT_EQ(kinds.kindCount, 3);
    EXPECT_EQ(kinds.kindNames[0], u"Logowanie"_s);
    EXPECT_EQ(kinds.kindNames[2], u"Kasowanie komentarzy"_s);
    EXPECT_EQ(kinds.kindColours[1], 0x100001u);
    EXPECT_EQ(kinds.kindTextColours[2], 0x200002u);
    // Past the count nothing is taken over.
    EXPECT_TRUE(kinds.kindNames[3].isEmpty());
    EXPECT_EQ(kinds.kindColours[3], 0u);
    EXPECT_EQ(kinds.kindTextColours[19], 0u);
}

TEST(LogCallRecord, CountIsHeldToTwentyAndNullTextsAreEmpty)
{
    struct Case
    {
        std::int64_t count;
        int read;
    };
    for (const Case c : {Case{25, 20}, Case{-1, 0}, Case{0, 0}, Case{20, 20}}) {
        ZrLogViewRecord record{};
        record.kindCount = c.count;
        record.kindColours[19] = 0xABCDEF;
        const tv::log::LogViewerRecord kinds = tv::zrforms::LogCallRecord::decode(record);
        EXPECT_EQ(kinds.kindCount, c.read) << c.count;
        EXPECT_TRUE(kinds.title.isEmpty());
        EXPECT_TRUE(kinds.kindNames[0].isEmpty());
        EXPECT_EQ(kinds.kindColours[19], c.read == 20 ? 0xABCDEFu : 0u);
    }
}
