// The objects tab drawing the four pictures of an object whose photos are
// 12-megapixel JPEGs: from the delay timer firing to the four frames
// painted. The reference reads the same rows, decodes each picture at full
// size and scales it into its frame (FitImage), then paints the same frames.
#include "EmbeddedDb.h"
#include "PeakMemory.h"
#include "PhotoDb.h"
#include "browser/SessionRights.h"
#include "browser/Tibtimer.h"
#include "db/BrowseDataset.h"
#include "db/FbTransaction.h"
#include "objects/ObjectsTab.h"
#include "schema/SchemaInstaller.h"
#include "services/TVostekPlus.h"
#include "util/MysysUtil.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 4000 × 3000 is 12,000,000 pixels, the 12 megapixels of each picture.
constexpr QSize kPhoto(4000, 3000);

// Something like a photo: smooth light with detail, about 2 to 4 MB as JPEG.
QByteArray photo(int seed)
{
    QImage image(kPhoto, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient light(0, 0, kPhoto.width(), kPhoto.height());
    // Seed 1 gives hues 70 and 210 at the two corners; each further seed shifts both by 70
    // degrees.
    light.setColorAt(0, QColor::fromHsv((seed * 70) % 360, 120, 230));
    light.setColorAt(1, QColor::fromHsv((seed * 70 + 140) % 360, 200, 60));
    painter.fillRect(image.rect(), light);
    for (int i = 0; i < 4000; ++i) {
        // Each of the 4,000 lines is 1 to 5 pixels wide and reaches 40 to 239 pixels right and −45
        // to 44 pixels down from a start that depends on seed, so the four photos differ.
        const int x = (i * 7919 + seed * 104729) % kPhoto.width();
        const int y = (i * 6151 + seed * 7907) % kPhoto.height();
        painter.setPen(QPen(QColor::fromHsv((i * 37) % 360, 180, 200), 1 + i % 5));
        painter.drawLine(x, y, x + 40 + i % 200, y + (i % 90) - 45);
    }
    // Painting ends before the image is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG at quality 90, written into bytes through the buffer.
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// One product with one object whose four pictures are the photos.
struct Fixture
{
    // Held by pointer and built first; PhotoDb is made from it in the constructor.
    std::unique_ptr<tv::test::EmbeddedDb> main = std::make_unique<tv::test::EmbeddedDb>(3, u"tvk5.fdb"_s);
    std::unique_ptr<tv::test::PhotoDb> photos;
    std::unique_ptr<tv::db::FbTransaction> transaction;
    std::unique_ptr<tv::db::FbQuery> query;
    std::unique_ptr<tv::TVostekPlus> services;
    std::unique_ptr<tv::db::FbTransaction> productTransaction;
    std::unique_ptr<tv::db::BrowseDataset> products;
    // Declared last, so destroyed first, before the products, services and connections it was
    // given.
    std::unique_ptr<tv::app::ObjectsTab> tab;
    // Sum of the four JPEG sizes, reported in MB of 10^6 bytes.
    qint64 storedBytes = 0;

    Fixture()
    {
        if (!main->isReady())
            return;
        tv::schema::SchemaInstaller(main->connection()).install(tv::schema::DatabaseKind::Main);
        photos = std::make_unique<tv::test::PhotoDb>(*main);
        // Slot n is stored under 100 + n, i.e. 101 to 104, the values the object's gid1 to gid4
        // take below.
        for (int slot = 1; slot <= 4; ++slot) {
            const QByteArray bytes = photo(slot);
            storedBytes += bytes.size();
            photos->store(slot, 100 + slot, bytes);
        }
        main->exec(u"insert into p_prod (id, nazwa) values (1, 'Wałek')"_s);
        main->exec(u"insert into p_objekt (id, id_p, nazwa, k1, stxt, gid1, gid2, gid3, gid4, no_g) "
                   u"values (1, 1, 'Zdjęcia', 500, 'opis', 101, 102, 103, 104, 0)"_s);
        transaction = std::make_unique<tv::db::FbTransaction>(main->connection());
        query = std::make_unique<tv::db::FbQuery>(main->connection(), *transaction);
        services = std::make_unique<tv::TVostekPlus>();
        services->Config.MainDb = &main->connection();
        services->Config.MainQuery = query.get();
        services->Config.PhotoDb = &photos->connection();
        services->Config.PhotoQuery = &photos->query();
        // The product browser gets its own transaction, separate from the one behind query.
        productTransaction = std::make_unique<tv::db::FbTransaction>(main->connection());
        products = std::make_unique<tv::db::BrowseDataset>(main->connection(), *productTransaction);
        products->setSql(u"select * from p_prod"_s);
        products->open();
        tab = std::make_unique<tv::app::ObjectsTab>(*services, main->connection(), *products);
        // Shown at a fixed size, so the frames have a real contents size for painting and for the
        // reference's canvas.
        tab->resize(1200, 500);
        tab->show();
        tab->sort_ob();
    }
    // tab is set only at the end of the constructor, so a fixture stopped early reads as not
    // ready.
    bool ready() const { return tab != nullptr; }
};

Fixture& fixture()
{
    // Built once, by the first case that needs it.
    static Fixture f;
    return f;
}

void clearFrames(tv::app::ObjectsTab& tab)
{
    // Clears all four frames, so each iteration draws into empty labels.
    for (int slot = 1; slot <= 4; ++slot)
        tab.picture(slot)->clear();
}

// What the delay timer's event does, then the frames painted.
void BM_ObjectThumbnails(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::bench::resetPeakRss();
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing is kept out of the timing.
        clearFrames(*f.tab);
        state.ResumeTiming();
        f.tab->loadPictures();
        // Grabbing the panel renders it, so painting the frames is inside the timed part.
        benchmark::DoNotOptimize(f.tab->bottomPanel()->grab());
    }
    state.counters["stored_MB"] = double(f.storedBytes) / 1e6;
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

// The reference: the same rows, each picture decoded whole, then scaled.
void BM_FullDecodeThenScale(benchmark::State& state)
{
    Fixture& f = fixture();
    if (!f.ready()) {
        state.SkipWithError("embedded Firebird not available");
        return;
    }
    tv::bench::resetPeakRss();
    for (auto _ : state) {
        state.PauseTiming();
        clearFrames(*f.tab);
        state.ResumeTiming();
        for (int slot = 1; slot <= 4; ++slot) {
            QLabel* frame = f.tab->picture(slot);
            // Same slot and id pairs as stored; when ReadPhoto returns nothing, value_or gives an
            // empty array and fromData a null image.
            const QByteArray bytes = f.services->Photos.ReadPhoto(slot, 100 + slot).value_or(QByteArray());
            // Decodes all 12,000,000 pixels before any scaling.
            const QImage whole = QImage::fromData(bytes, "JPG");
            // Canvas sized to the frame's contents, so FitImage scales the picture to what the
            // frame shows.
            QImage canvas(frame->contentsRect().size(), QImage::Format_RGB32);
            tv::util::MysysUtil::FitImage(whole, canvas, QColor(128, 0, 0));
            frame->setPixmap(QPixmap::fromImage(canvas));
        }
        benchmark::DoNotOptimize(f.tab->bottomPanel()->grab());
    }
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

} // namespace

BENCHMARK(BM_ObjectThumbnails)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FullDecodeThenScale)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // Offscreen only when the caller has not chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tv::test::EmbeddedDb::prepareEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
