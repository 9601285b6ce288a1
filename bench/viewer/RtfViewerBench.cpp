// The rich-text viewer opening an RTF file of many small groups ({\b a}
// repeated), the shape that once slowed it down with the square of the size,
// beside the same text and formats read by Qt's own HTML reader.
#include "PeakMemory.h"
#include "TempDir.h"
#include "dialogs/Tvrft.h"
#include "logic/RtfReader.h"

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Groups of one format ({\b a} repeated), or alternating bold and italic so
// that neighbouring runs never merge into one.
QByteArray smallGroups(qsizetype bytes, bool html, bool alternating)
{
    QByteArray out = html ? "<html><body><p>" : "{\\rtf1\\ansi\\deff0 ";
    for (int i = 0; out.size() < bytes; ++i) {
        const bool italic = alternating && i % 2;
        if (html)
            out += italic ? "<i>a</i>" : "<b>a</b>";
        else
            out += italic ? "{\\i a}" : "{\\b a}";
    }
    out += html ? "</p></body></html>" : "}";
    return out;
}

// One opening of the viewer window with the file, up to its first paint.
void BM_ViewerOpensRtf(benchmark::State& state)
{
    tv::test::TempDir dir;
    const QString path =
        dir.writeFile(u"groups.rtf"_s, smallGroups(state.range(0) * 1024, false, state.range(1) != 0));
    tv::bench::resetPeakRss();
    for (auto _ : state) {
        tv::vdx::Tvrft window;
        window.setup(u"Podgląd"_s, path, 640, 480, 0);
        benchmark::DoNotOptimize(window.grab());
    }
    state.counters["peak_rss_MiB"] = tv::bench::peakRssMiB();
}

// The reader alone, into a document no view shows.
void BM_RtfIntoDocument(benchmark::State& state)
{
    const QByteArray rtf = smallGroups(state.range(0) * 1024, false, state.range(1) != 0);
    for (auto _ : state) {
        QTextDocument doc;
        benchmark::DoNotOptimize(tv::vdx::RtfReader().read(rtf, &doc));
    }
}

// The reference: a text edit set up like the viewer's, filled by setHtml.
void BM_QtHtmlReader(benchmark::State& state)
{
    const QString html = QString::fromLatin1(smallGroups(state.range(0) * 1024, true, state.range(1) != 0));
    for (auto _ : state) {
        QTextEdit edit;
        edit.setReadOnly(true);
        edit.setLineWrapMode(QTextEdit::NoWrap);
        edit.resize(640, 450);
        edit.setHtml(html);
        benchmark::DoNotOptimize(edit.grab());
    }
}

} // namespace

// Size in KB (the sizes first reported slow, and the 1 MB of the goal) and
// whether the groups alternate their format.
void sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"KB", "alternating"});
    for (int alternating : {0, 1}) {
        for (int kb : {94, 375, 1024})
            b->Args({kb, alternating});
    }
    b->Unit(benchmark::kMillisecond)->Iterations(3);
}

BENCHMARK(BM_ViewerOpensRtf)->Apply(sizes);
BENCHMARK(BM_RtfIntoDocument)->Apply(sizes);
BENCHMARK(BM_QtHtmlReader)->Apply(sizes);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
