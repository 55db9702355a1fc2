#include "shell/commands/tab_switch.h"

#include "shell/app/main_window.h"
#include "platform/report.h"
#include "shell/records/tab_table.h"

namespace vs {

namespace {

bool filled(const QString& name, int index) { return !ui().text(name, index).isEmpty(); }

bool leaveTestHolds(int tab)
{
    const TabEntry& t = tabEntry(tab);
    if (!filled("txtYear", tab)) return false;
    return t.leaveBox.isEmpty() || filled(t.leaveBox, t.leaveBoxIndex);
}

} // namespace

void enterTab(int tab)
{
    vp::Form& f = ui();
    QWidget* heading = f.get("picHeading", 2);
    heading->setVisible(tab != 0);
    if (tab != 0) heading->raise();
    if (tab == 0) {
        call(interviewHooks().clrIWInfo);
        call(interviewHooks().dispIWInfo);
    }
    if (tab <= 5) {
        // An entry kept open after a failed save is shown as it was left, not drawn over.
        const RecordsetSlot& slot = slotOf(tab);
        if (slot && slot->editMode() != vp::EditNone) return;
        call(tabEntry(tab).clearRows);
        call(tabEntry(tab).drawRows);
        return;
    }
    vp::TabStrip& inner = frmMain().SSTab2();
    inner.setTab(0);
    for (int q = 1; q <= 4; ++q) inner.setTabEnabledFlag(q, false);
    for (int q = 1; q <= 4; ++q) {
        f.get<vp::OptionButton>("optYes", q)->setValue(false);
        f.get<vp::OptionButton>("optNo", q)->setValue(false);
    }
    call(healthHooks().dispHlthQ);
}

bool settleTab(int tab)
{
    if (!caseOpen()) return true;
    QString errText;
    const QString title = "Error-SSTab1_Click!";
    if (tab == 6) {
        vp::reportStep(title, errText, [] {
            if (cs().gRsHlthQ && cs().gRsHlthQ->editMode() != vp::EditNone) call(healthHooks().savHlthQ);
        });
        vp::reportStep(title, errText, [] {
            ui().get("Picture2", 12)->setVisible(false);
            ui().get<vp::Picture>("picHlth", 0)->setEnabledFlag(true);
            ui().get("picHlth", 1)->setVisible(true);
        });
        return true;
    }
    bool failed = false;
    vp::reportStep(title, errText, [&] {
        RecordsetSlot& slot = slotOf(tab);
        if (!slot || slot->editMode() == vp::EditNone) return;
        if (leaveTestHolds(tab)) failed = !saveTab(tab);
        else slot->cancelUpdate();
    });
    if (tab == 0) vp::reportStep(title, errText, [] { call(interviewHooks().savIWInfo); });
    // A save that failed (it was reported) keeps its row pending and the panel open with
    // everything typed, to be put right when the interviewer comes back.
    if (failed) return false;
    vp::reportStep(title, errText, [&] { restorePanels(tab); });
    return true;
}

bool settleAll()
{
    if (!caseOpen()) return true;
    const int shown = frmMain().SSTab1().tab();
    bool settled = settleTab(shown);
    // An entry kept open on another tab after a failed save is tried again before it could be
    // dropped by a redraw.
    for (int t = 0; t <= 5; ++t) {
        if (t == shown) continue;
        const RecordsetSlot& slot = slotOf(t);
        if (slot && slot->editMode() != vp::EditNone) settled = settleTab(t) && settled;
    }
    return settled;
}

void SSTab1_Click(int previousTab)
{
    if (!caseOpen()) return;
    settleTab(previousTab);
    QString errText;
    vp::reportStep("Error-SSTab1_Click!", errText, [] { enterTab(frmMain().SSTab1().tab()); });
}

void wireTabSwitching()
{
    QObject::connect(&frmMain().SSTab1(), &vp::TabStrip::tabChanged, &frmMain(), [](int previous) { SSTab1_Click(previous); });
}

} // namespace vs
