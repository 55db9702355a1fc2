#include "panel_scroll.h"

#include "shell/window/main_window.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

// The health rows fit their viewport: their bar has a range but moves nothing.
struct ScrollPlan {
    int index;
    vp::Control<vp::Picture> panel; // element 0 of this array moves; none: no panel
    int max;
};

const ScrollPlan kScrolls[] = {{2, ctl::picHH, 6600}, {3, ctl::picEmp, 16700}, {6, {}, 2000}};

const ScrollPlan* planOf(int index)
{
    for (const ScrollPlan& p : kScrolls)
        if (p.index == index) return &p;
    return nullptr;
}

} // namespace

void Vscroll1_Change(int Index)
{
    const ScrollPlan* p = planOf(Index);
    if (!p || p->panel.isEmpty()) return;
    vp::Form& f = ui();
    vp::setTwipsTop(f.get(p->panel, 0), -f.get<vp::ScrollBar>(ctl::Vscroll1, Index)->value());
}

void picLan_Click(int Index)
{
    if (Index == 2) ui().get<vp::Picture>(ctl::picLan, 0)->setEnabledFlag(false);
}

void wirePanelScrolling(vp::Form& main)
{
    for (const ScrollPlan& p : kScrolls) {
        if (!main.has(ctl::Vscroll1, p.index)) continue;
        main.whenMade(ctl::Vscroll1, p.index, [&main, &p] {
            auto* bar = main.get<vp::ScrollBar>(ctl::Vscroll1, p.index);
            // The ranges are fixed; setting them again is harmless where the layout already did.
            bar->setRange(0, p.max);
            bar->setSingleStep(400);
            bar->setPageStep(600);
            if (p.panel.isEmpty()) return;
            const int index = p.index;
            QObject::connect(bar, &QScrollBar::valueChanged, bar, [index] { Vscroll1_Change(index); });
        });
    }
    for (int k = 0; k <= 2; ++k) {
        if (!main.has(ctl::picLan, k)) continue;
        main.whenMade(ctl::picLan, k, [&main, k] {
            auto* panel = main.get<vp::Picture>(ctl::picLan, k);
            QObject::connect(panel, &vp::Picture::clicked, panel, [k] { picLan_Click(k); });
        });
    }
}

} // namespace vs
