// Whole cases through the real window: the lookup that draws every tab, entering every tab in
// turn, a click on a drawn cell to its highlight and back, a save to its redraw.
#include "cases/case_fixture.h"

#include "shell/window/main_window.h"

#include <benchmark/benchmark.h>

namespace {

// A write from outside between iterations (not timed), so that every lookup reads the case's
// rows from the file rather than finding them unchanged since the last one.
void writtenElsewhere(benchmark::State& state, const vt::TempDatabase& db)
{
    state.PauseTiming();
    db.exec("UPDATE tblLandmark SET Event = Event WHERE rowid = 1");
    state.ResumeTiming();
}

// The heavy case looked up: every tab's rows cleared and drawn, the tab shown afresh.
void BM_HeavyCaseLookup(benchmark::State& state)
{
    vt::TempDatabase db;
    vb::fillHeavyCase(db);
    vb::CaseProgram program(db);
    for (auto _ : state) {
        writtenElsewhere(state, db);
        program.openCase();
    }
}
BENCHMARK(BM_HeavyCaseLookup)->Unit(benchmark::kMillisecond);

// The heavy case looked up, then each of the seven tabs entered in turn.
void BM_HeavyCaseEveryTab(benchmark::State& state)
{
    vt::TempDatabase db;
    vb::fillHeavyCase(db);
    vb::CaseProgram program(db);
    for (auto _ : state) {
        program.selectTab(0);
        writtenElsewhere(state, db);
        program.openCase();
        for (int tab = 1; tab < 7; ++tab) program.selectTab(tab);
    }
}
BENCHMARK(BM_HeavyCaseEveryTab)->Unit(benchmark::kMillisecond);

// 2,000 landmarks looked up and drawn.
void BM_LargeCaseLookup(benchmark::State& state)
{
    vt::TempDatabase db;
    vb::fillLandmarks(db, 2000);
    vb::CaseProgram program(db);
    for (auto _ : state) {
        writtenElsewhere(state, db);
        program.openCase();
    }
}
BENCHMARK(BM_LargeCaseLookup)->Unit(benchmark::kMillisecond);

// 2,000 landmarks looked up, then `press` pressed after a click on a drawn cell, again and again.
void clickThenPress(benchmark::State& state, const char* press)
{
    vt::TempDatabase db;
    vb::fillLandmarks(db, 2000);
    vb::CaseProgram program(db);
    program.openCase();
    for (auto _ : state) {
        program.clickCell("lblLan", 36);
        program.clickButton(press, 0);
    }
}

// A click on a drawn cell opens its landmark and paints it; Cancel turns it back.
void BM_LargeCaseClickToRedraw(benchmark::State& state) { clickThenPress(state, "cmdCancel"); }
BENCHMARK(BM_LargeCaseClickToRedraw)->Unit(benchmark::kMillisecond);

// An opened landmark saved with OK, and the row drawn again.
void BM_LargeCaseSaveToRedraw(benchmark::State& state) { clickThenPress(state, "cmdOK"); }
BENCHMARK(BM_LargeCaseSaveToRedraw)->Unit(benchmark::kMillisecond);

} // namespace
