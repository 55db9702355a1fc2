// Costs of the painted calendar: one row of 72 cells built and painted, the whole main window
// built with its 132 rows and lists, and each of its seven tabs painted. Runs offscreen.
#include "platform/cellrow.h"
#include "shell/marking/date_fields.h"
#include "shell/calendar/grid.h"
#include "shell/window/main_window.h"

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
    // The figure means nothing if the cells were not painted: look inside cell 41, clear of its
    // caption and border.
    const QRect cell41 = vp::twipsToPx(QRect(160 * 40, 0, 165, 300));
    if (image.pixelColor(cell41.right() - 2, cell41.bottom() - 2) != vp::toQColor(kWhite))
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
    vs::LoadLabel(vs::ui());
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

// The same with the pages the start leaves for later built as well: the whole window.
void BM_MainWindowBuildWhole(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = loadedMainWindow();
        w->form().buildAll();
        benchmark::DoNotOptimize(w.get());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowBuildWhole)->Unit(benchmark::kMillisecond);

void paintTab(vs::MainWindow& w, int k)
{
    vp::TabStrip& tabs = w.SSTab1();
    tabs.setEnabled(true);
    tabs.setTab(k);
    QPixmap shot = w.grab();
    benchmark::DoNotOptimize(shot.cacheKey());
}

std::unique_ptr<vs::MainWindow> shownMainWindow()
{
    auto w = loadedMainWindow();
    w->show();
    QCoreApplication::processEvents();
    return w;
}

// One tab, selected once and then painted again and again.
void BM_MainWindowPaintTab(benchmark::State& state)
{
    auto w = shownMainWindow();
    for (auto _ : state) paintTab(*w, int(state.range(0)));
}
BENCHMARK(BM_MainWindowPaintTab)->DenseRange(0, 6)->ArgName("tab")->Unit(benchmark::kMillisecond);

// The seven tabs in turn, each selected (pages swapped) and painted.
void BM_MainWindowPaintAllTabs(benchmark::State& state)
{
    auto w = shownMainWindow();
    for (auto _ : state)
        for (int k = 0; k < w->SSTab1().count(); ++k) paintTab(*w, k);
}
BENCHMARK(BM_MainWindowPaintAllTabs)->Unit(benchmark::kMillisecond);

// The offscreen platform warns on every top-level window shown; the warning says nothing here.
QtMessageHandler qtDefaultHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains("propagateSizeHints")) return;
    qtDefaultHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    qtDefaultHandler = qInstallMessageHandler(quietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
