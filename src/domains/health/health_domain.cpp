#include "health_domain.h"

#include "shell/window/main_window.h"
#include "shell/records/domain.h"

namespace vs {

namespace {

// Entering the tab: its questions tab with every condition tab closed and every answer unchosen.
void enterHealth()
{
    vp::Form& f = ui();
    vp::TabStrip& inner = frmMain().SSTab2();
    inner.setTab(0);
    for (int q = 1; q <= 4; ++q) inner.setTabEnabledFlag(q, false);
    for (int q = 1; q <= 4; ++q) {
        f.get<vp::OptionButton>("optYes", q)->setValue(false);
        f.get<vp::OptionButton>("optNo", q)->setValue(false);
    }
}

bool leaveHealth()
{
    ui().get("Picture2", 12)->setVisible(false);
    restorePanels(6);
    return true;
}

} // namespace

void registerHealth()
{
    Domain d;
    d.tab = 6;
    d.panel = "picHlth";
    d.table = "tblHealth";
    d.slot = &CaseState::gRsHlth;
    d.keySlot = &CaseState::gHlthEIdx;
    d.saveTitle = "Error-savHlth!";
    d.openTitle = "Error-dispHlthDataEntry!";
    d.withDuration = false;
    d.beginNew = [] {}; // the tab's New has no action
    d.enter = enterHealth;
    d.reset = enterHealth;
    d.settle = leaveHealth;
    d.cancelRedraws = true;
    registerDomain(d);
}

} // namespace vs
