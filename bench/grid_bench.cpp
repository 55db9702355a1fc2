// Costs of the painted calendar: one row of 72 cells built and painted, the whole main window
// built with its 132 rows and lists, and each of its seven tabs painted. Runs offscreen.
#include "platform/cellrow.h"
#include "shell/date_fields.h"
#include "shell/grid.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr vp::Colour kWhite = 0xFFFFFF;

// A row as the program makes them: cell 1 designed, 2 to 72 copied from it, laid out at once
// (the layout is otherwise left to the event loop).
std::unique_ptr<QWidget> builtRow(vp::CellRow*& row)
{
    auto panel = std::make_unique<QWidget>();
    panel->resize(vp::twipsToPx(11880), vp::twipsToPx(300));
    row = new vp::CellRow(panel.get());
    vp::Cell design;
    design.twips = QRect(0, 0, 165, 300);
    design.back = kWhite;
    design.caption = "18";
    row->designFirstCell(design);
    row->buildCells(true, false);
    QCoreApplication::sendPostedEvents(row, QEvent::MetaCall);
    return panel;
}

void BM_CellRowBuildAndPaint(benchmark::State& state)
{
    QImage image(vp::twipsToPx(11880), vp::twipsToPx(300), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        vp::CellRow* row = nullptr;
        auto panel = builtRow(row);
        image.fill(Qt::black);
        panel->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // The figure means nothing if the cells were not painted.
    if (image.pixelColor(vp::twipsToPx(160 * 40 + 80), vp::twipsToPx(200)) != vp::toQColor(kWhite))
        state.SkipWithError("the row was not painted");
}
BENCHMARK(BM_CellRowBuildAndPaint)->Unit(benchmark::kMicrosecond);

void BM_CellRowRepaint(benchmark::State& state)
{
    vp::CellRow* row = nullptr;
    auto panel = builtRow(row);
    QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        panel->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CellRowRepaint)->Unit(benchmark::kMicrosecond);

std::unique_ptr<vs::MainWindow> loadedMainWindow()
{
    auto w = std::make_unique<vs::MainWindow>();
    vs::LoadLabel();
    vs::LoadComboBox();
    return w;
}

void BM_MainWindowBuild(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = loadedMainWindow();
        benchmark::DoNotOptimize(w.get());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowBuild)->Unit(benchmark::kMillisecond);

// Paints tab `range(0)` of the shown main window, or all seven in turn when it is -1.
void BM_MainWindowPaintTab(benchmark::State& state)
{
    auto w = loadedMainWindow();
    w->show();
    QCoreApplication::processEvents();
    const int only = int(state.range(0));
    vp::TabStrip& tabs = w->SSTab1();
    for (auto _ : state) {
        for (int k = 0; k < tabs.count(); ++k) {
            if (only >= 0 && k != only) continue;
            tabs.setEnabled(true);
            tabs.setTab(k);
            QPixmap shot = w->grab();
            benchmark::DoNotOptimize(shot.cacheKey());
        }
    }
}
BENCHMARK(BM_MainWindowPaintTab)->DenseRange(0, 6)->Arg(-1)->ArgName("tab")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
