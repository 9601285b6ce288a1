/*
 * Checks the HTML summary of database files and their sizes. databaseInfoHtml is tested on fixed
 * entries: the main block always appears, and the photo and file blocks appear only when given,
 * each after two line breaks. TZR_Info::ShowDatabaseInfo is tested on open connections, with
 * HtmlHost recording the last showHtml arguments so caption, size code and dimensions can be
 * checked. Sizes are formatted with the "#,###,##0" pattern, and file names are HTML-escaped.
 */
#include "InstallationFixture.h"
#include "db/FbConnection.h"
#include "sql/DatabaseInfoText.h"
#include "sql/TZR_Info.h"
#include "util/NumberFormat.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using tv::schema::DatabaseKind;
using tv::sql::DatabaseSizeEntry;

namespace {

const QString kMain =
    u"Główna baza programu: <IND x=\"200\"><b><font color=\"clBlue\">/d/tvk5.fdb</font></b><br>"
    u"rozmiar pliku bazy danych:<IND x=\"210\"><b>1\u00a0234\u00a0567</b> bajtów"_s;
const QString kPhoto =
    u"<br><br>Baza grafik: <IND x=\"200\"><b><font color=\"clBlue\">/d/fotobase.fdb</font></b><br>"
    u"rozmiar pliku bazy danych:<IND x=\"210\"><b>16\u00a0384</b> bajtów"_s;
const QString kFile =
    u"<br><br>Baza plików: <IND x=\"200\"><b><font color=\"clBlue\">/d/bazaplikow.fdb</font></b><br>"
    u"rozmiar pliku bazy danych:<IND x=\"210\"><b>0</b> bajtów"_s;

TEST(DatabaseInfoText, OneBlockPerDatabaseInUse)
{
    const DatabaseSizeEntry main{u"/d/tvk5.fdb"_s, 1234567};
    const DatabaseSizeEntry photo{u"/d/fotobase.fdb"_s, 16384};
    const DatabaseSizeEntry file{u"/d/bazaplikow.fdb"_s, 0};
    // The four cases cover every combination of the two optional blocks, and the order in the
    // output is always main, photo, file.
    const struct
    {
        std::optional<DatabaseSizeEntry> photo;
        std::optional<DatabaseSizeEntry> file;
        QString expected;
    } cases[] = {
        {{}, {}, kMain},
        {photo, {}, kMain + kPhoto},
        {{}, file, kMain + kFile},
        {photo, file, kMain + kPhoto + kFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tv::sql::databaseInfoHtml(main, c.photo, c.file), c.expected);
}

TEST(DatabaseInfoText, SizeGoesThroughTheNumberPatternAndNamesAreEscaped)
{
    QString seenPattern;
    // The fourth argument replaces the number formatter. Its result "<42>" appears unescaped in
    // the HTML while the file name's &, < and > are escaped, which shows only names go through
    // escaping.
    const QString html = tv::sql::databaseInfoHtml({u"srv:/a&b<c>.fdb"_s, 42}, {}, {},
                                                   [&](double value, const QString& pattern) {
                                                       seenPattern = pattern;
                                                       return u"<%1>"_s.arg(value);
                                                   });
    EXPECT_EQ(seenPattern, u"#,###,##0"_s);
    EXPECT_TRUE(html.contains(u"<b><42></b> bajtów"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"srv:/a&amp;b&lt;c&gt;.fdb</font>"_s)) << html.toStdString();
}

// The information window: keeps what it was asked to show; OK unless cancelled.
struct HtmlHost final : tv::sql::InfoHost
{
    struct Shown
    {
        // The defaults (cancel true, -1 sizes) differ from every value a real call passes here, so
        // a field left untouched shows showHtml was not called.
        bool cancel = true;
        int sizeCode = -1;
        QString caption;
        QString html;
        int width = -1;
        int height = -1;
    } shown;

    int showHtml(bool cancel, int sizeCode, const QString& caption, const QString& html, int width,
                 int height) override
    {
        shown = {cancel, sizeCode, caption, html, width, height};
        // Answers 0 for a cancel call and 1 otherwise.
        return cancel ? 0 : 1;
    }
};

class DatabaseInfo : public tv::test::InstallationFixture
{
};

TEST_F(DatabaseInfo, ShowDatabaseInfoShowsNamesAndAllocatedSizes)
{
    auto main = installed().open(DatabaseKind::Main);
    auto file = installed().open(DatabaseKind::File);
    HtmlHost host;
    tv::sql::TZR_Info info;
    info.setHost(&host);
    const HtmlHost::Shown& shown = host.shown;

    // A null photo connection leaves the photo block out, as checked below.
    const QString html = info.ShowDatabaseInfo(*main, nullptr, file.get());

    EXPECT_EQ(shown.html, html);
    EXPECT_FALSE(shown.cancel);
    // ShowDatabaseInfo uses size code 2 and passes zero width and height.
    EXPECT_EQ(shown.sizeCode, 2);
    EXPECT_EQ(shown.caption, u"Informacje o bazach danych"_s);
    EXPECT_EQ(shown.width, 0);
    EXPECT_EQ(shown.height, 0);
    for (auto* connection : {main.get(), file.get()}) {
        const auto figures = connection->info();
        ASSERT_GT(figures.allocatedPages, 0);
        // The size reported from the database's allocated pages must not exceed the file size on
        // disk.
        EXPECT_LE(figures.sizeInBytes(), QFileInfo(connection->databaseName()).size());
        const QString size = tv::util::NumberFormat::format(double(figures.sizeInBytes()), u"#,###,##0");
        EXPECT_TRUE(html.contains(connection->databaseName() +
                                  u"</font></b><br>rozmiar pliku bazy danych:"
                                  u"<IND x=\"210\"><b>"_s +
                                  size + u"</b> bajtów"_s))
            << html.toStdString();
    }
    EXPECT_TRUE(html.startsWith(u"Główna baza programu: "_s));
    EXPECT_TRUE(html.contains(u"<br><br>Baza plików: "_s));
    EXPECT_FALSE(html.contains(u"Baza grafik"_s));
}

TEST(TZR_Info, ShowHtmlPassesEverythingOnAndAnswersZeroWithoutAWindow)
{
    tv::sql::TZR_Info info;
    // With no host set, ShowHtml answers 0.
    EXPECT_EQ(info.ShowHtml(true, 1, u"c"_s, u"t"_s, 0, 0), 0);
    HtmlHost host;
    info.setHost(&host);
    EXPECT_EQ(info.ShowHtml(false, 99, u"Tytuł"_s, u"<b>x</b>"_s, 300, 200), 1);
    EXPECT_FALSE(host.shown.cancel);
    EXPECT_EQ(host.shown.sizeCode, 99);
    EXPECT_EQ(host.shown.caption, u"Tytuł"_s);
    EXPECT_EQ(host.shown.html, u"<b>x</b>"_s);
    EXPECT_EQ(host.shown.width, 300);
    EXPECT_EQ(host.shown.height, 200);
    // A cancel call still reaches the host and answers 0.
    EXPECT_EQ(info.ShowHtml(true, 0, {}, {}, 0, 0), 0);
    EXPECT_TRUE(host.shown.cancel);
}

} // namespace
