#include "shell/commands/tab_switch.h"

#include "shell/window/main_window.h"
#include "platform/action.h"
#include "platform/report.h"
#include "shell/marking/period_rule.h"
#include "shell/state/tab_table.h"

namespace vs {

namespace {

bool filled(const QString& name, int index) { return !ui().text(name, index).isEmpty(); }

bool leaveTestHolds(int tab)
{
    const TabEntry& t = tabEntry(tab);
    if (!filled("txtYear", tab)) return false;
    return t.leaveBox.isEmpty() || filled(t.leaveBox, t.leaveBoxIndex);
}

// Set while a refused leave puts the tab strip back on the tab that was left.
bool gTurningBack = false;

} // namespace

bool entryAccepted(int tab)
{
    if (!caseOpen() || tab < 0 || tab >= kTabs || !tabEntry(tab).slot || !pendingOn(tab)) return true;
    // An entry the leave test cancels is not checked: it is dropped, as it always was.
    if (!leaveTestHolds(tab)) return true;
    return periodAccepted(tab, "Error-SSTab1_Click!");
}

bool entriesAccepted()
{
    if (!caseOpen()) return true;
    const int shown = frmMain().SSTab1().tab();
    if (!entryAccepted(shown)) return false;
    for (int t = 0; t < kTabs; ++t)
        if (t != shown && !entryAccepted(t)) return false;
    return true;
}

void drawTabAfresh(int tab)
{
    // An entry kept open after a failed save is shown as it was left, not drawn over.
    if (pendingOn(tab)) return;
    // The draw clears the rows only once the file let it read them again: a refused read leaves
    // the calendar as it was drawn, never empty over stored periods.
    call(tabEntry(tab).drawRows);
}

void enterTab(int tab)
{
    vp::Form& f = ui();
    QWidget* heading = f.get("picHeading", 2);
    heading->setVisible(tabEntry(tab).showsHeading);
    if (tabEntry(tab).showsHeading) heading->raise();
    const TabEntry& t = tabEntry(tab);
    if (t.enter) return t.enter();
    drawTabAfresh(tab);
}

bool settlePending(int tab)
{
    if (!caseOpen() || !tabEntry(tab).slot) return true;
    QString errText;
    const QString title = "Error-SSTab1_Click!";
    bool failed = false;
    // An entry OK would refuse is never stored by leaving: it stays pending, the panel open.
    if (!entryAccepted(tab)) return false;
    vp::reportStep(title, errText, [&] {
        if (!pendingOn(tab)) return;
        if (leaveTestHolds(tab))
            failed = !saveTab(tab);
        else
            slotOf(tab)->cancelUpdate();
    });
    // A save that failed (it was reported) keeps its row pending and the panel open with
    // everything typed, to be put right when the interviewer comes back.
    if (failed) return false;
    vp::reportStep(title, errText, [&] { restorePanels(tab); });
    return true;
}

bool settleTab(int tab)
{
    if (!caseOpen()) return true;
    const TabEntry& t = tabEntry(tab);
    if (!t.settle) return settlePending(tab);
    bool settled = true;
    QString errText;
    vp::reportStep("Error-SSTab1_Click!", errText, [&] { settled = t.settle(); });
    return settled;
}

bool settleAll()
{
    if (!caseOpen()) return true;
    // What OK would refuse is told once and nothing is stored, on this tab or another.
    if (!entriesAccepted()) return false;
    const int shown = frmMain().SSTab1().tab();
    bool settled = settleTab(shown);
    // An entry kept open on another tab after a failed save is tried again before it could be
    // dropped by a redraw.
    for (int t = 0; t < kTabs; ++t) {
        const TabEntry& e = tabEntry(t);
        const bool unsaved = pendingOn(t) || (e.holdsUnsaved && e.holdsUnsaved());
        if (t == shown || !unsaved) continue;
        settled = settleTab(t) && settled;
    }
    return settled;
}

void SSTab1_Click(int previousTab)
{
    if (gTurningBack || !caseOpen()) return;
    vp::UserAction action;
    // An entry OK would refuse keeps the interviewer on its tab, with everything typed.
    if (!entryAccepted(previousTab)) {
        gTurningBack = true;
        vp::skipStep([previousTab] { frmMain().SSTab1().setTab(previousTab); });
        gTurningBack = false;
        return;
    }
    settleTab(previousTab);
    // Work another tab kept on screen after the store refused it is tried again (a file open
    // for viewing only would refuse it again).
    const bool writable = cs().gDB && cs().gDB->isOpen() && !cs().gDB->isReadOnly();
    for (int t = 0; writable && t < kTabs; ++t) {
        const TabEntry& e = tabEntry(t);
        if (t != previousTab && e.holdsUnsaved && e.holdsUnsaved()) settleTab(t);
    }
    QString errText;
    vp::reportStep("Error-SSTab1_Click!", errText, [] { enterTab(frmMain().SSTab1().tab()); });
}

void wireTabSwitching()
{
    QObject::connect(&frmMain().SSTab1(), &vp::TabStrip::tabChanged, &frmMain(),
                     [](int previous) { SSTab1_Click(previous); });
}

} // namespace vs
