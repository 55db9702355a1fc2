#include "shell/commands/tab_switch.h"

#include "shell/window/main_window.h"
#include "platform/action.h"
#include "platform/report.h"
#include "shell/records/domain.h"
#include "shell/window/window_parts.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

// Set while a refused leave puts the tab strip back on the tab that was left.
struct TurningBack {
    bool on = false;
};

bool& turningBack() { return windowPart<TurningBack>().on; }

DomainTab shownTab() { return tabAt(frmMain().SSTab1().tab()); }

bool holdsUnsaved(DomainTab tab) { return hasDomain(tab) && domain(tab).holdsUnsaved(); }

} // namespace

bool entriesAccepted()
{
    if (!caseOpen()) return true;
    const DomainTab shown = shownTab();
    if (!entryAccepted(shown)) return false;
    for (const DomainTab t : kAllTabs)
        if (t != shown && !entryAccepted(t)) return false;
    return true;
}

void enterTab(DomainTab tab)
{
    const bool shows = !hasDomain(tab) || domain(tab).showsHeading;
    QWidget* heading = ui().get(ctl::picHeading, 2);
    heading->setVisible(shows);
    if (shows) heading->raise();
    if (hasDomain(tab)) domain(tab).enter();
}

bool settleTab(DomainTab tab)
{
    if (!caseOpen() || !hasDomain(tab)) return true;
    const Domain& d = domain(tab);
    bool settled = true;
    QString errText;
    vp::reportStep("Error-SSTab1_Click!", errText, [&] { settled = d.settle(); });
    return settled;
}

bool settleAll()
{
    if (!caseOpen()) return true;
    // What OK would refuse is told once and nothing is stored, on this tab or another.
    if (!entriesAccepted()) return false;
    const DomainTab shown = shownTab();
    bool settled = settleTab(shown);
    // An entry kept open on another tab after a failed save is tried again before it could be
    // dropped by a redraw.
    for (const DomainTab t : kAllTabs) {
        const bool unsaved = pendingOn(t) || holdsUnsaved(t);
        if (t == shown || !unsaved) continue;
        settled = settleTab(t) && settled;
    }
    return settled;
}

void SSTab1_Click(int previousTab)
{
    if (turningBack() || !caseOpen()) return;
    const DomainTab previous = tabAt(previousTab);
    vp::UserAction action;
    // An entry OK would refuse keeps the interviewer on its tab, with everything typed.
    if (!entryAccepted(previous)) {
        turningBack() = true;
        vp::skipStep([previousTab] { frmMain().SSTab1().setTab(previousTab); });
        turningBack() = false;
        return;
    }
    settleTab(previous);
    // Work another tab kept on screen after the store refused it is tried again (a file open
    // for viewing only would refuse it again).
    const bool writable = cs().gDB && cs().gDB->isOpen() && !cs().gDB->isReadOnly();
    for (const DomainTab t : kAllTabs)
        if (writable && t != previous && holdsUnsaved(t)) settleTab(t);
    QString errText;
    vp::reportStep("Error-SSTab1_Click!", errText, [] { enterTab(shownTab()); });
}

void wireTabSwitching()
{
    QObject::connect(&frmMain().SSTab1(), &vp::TabStrip::tabChanged, &frmMain(),
                     [](int previous) { SSTab1_Click(previous); });
}

} // namespace vs
