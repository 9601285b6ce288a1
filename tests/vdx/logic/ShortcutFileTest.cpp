#include "logic/ShortcutFile.h"

#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using tv::vdx::ShortcutFile;
using namespace Qt::StringLiterals;

namespace {

TEST(ShortcutFile, ReadsUrlAndDesktopLinks)
{
    tv::test::TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char16_t* name;
        QByteArray content;
        const char16_t* address;
    } cases[] = {
        {u"a.url", "[InternetShortcut]\r\nURL=http://example.com/Strona?x=1,2\r\n",
         u"http://example.com/Strona?x=1,2"},
        {u"b.URL", "[internetshortcut]\nurl=https://a.b/\n", u"https://a.b/"},
        {u"c.desktop", "[Desktop Entry]\nType=Link\nName=Dok\nURL=https://dok.example/\n",
         u"https://dok.example/"},
        {u"d.url", "[Inne]\nURL=x\n", u"???"},
        {u"e.desktop", "[InternetShortcut]\nURL=x\n", u"???"},
        {u"f.url", "", u"???"},
    };
    // The comma in the first address comes back whole. Extension, section and key names match
    // without regard to case.
    for (const auto& c : cases) {
        const QString path = dir.writeFile(QString::fromUtf16(c.name), c.content);
        EXPECT_EQ(ShortcutFile::address(path), QString::fromUtf16(c.address)) << path.toStdString();
        QFile check(path);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), c.content) << "the shortcut stays as it was";
    }
    EXPECT_EQ(ShortcutFile::address(dir.filePath(u"brak.url"_s)), u"???"_s);
}

} // namespace
