#include "health_domain.h"

#include "health_questions.h"
#include "health_rows.h"
#include "health_timeline.h"
#include "shell/window/main_window.h"
#include "shell/records/domain_defaults.h"
#include "shell/records/domain.h"
#include "platform/action.h"
#include "platform/report.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

constexpr DomainTab kHealth = DomainTab::Health;

// Entering the tab: its questions tab with every condition tab closed and every answer unchosen,
// then the case's stored answers.
void enterHealth()
{
    // An entry kept open after a failed save is shown as it was left.
    if (pendingOn(kHealth)) return;
    vp::Form& f = ui();
    vp::TabStrip& inner = frmMain().SSTab2();
    // The stored answers are read before anything is reset: when the file refuses the read, the
    // answers shown for this case stay as they are.
    const bool readable = !caseOpen() || vp::skipStep([] { vp::Recordset::open(db(), caseRows("tblHealthQ")); });
    inner.setTab(0);
    // Answers the store refused are shown as given, not reset and reloaded over.
    if (hlthQUnsaved()) return;
    if (!readable && hlthQShownForCase()) return vp::throwIfRefused();
    for (int q = 1; q <= 4; ++q) inner.setTabEnabledFlag(q, false);
    for (int q = 1; q <= 4; ++q) {
        f.get<vp::OptionButton>(ctl::optYes, q)->setValue(false);
        f.get<vp::OptionButton>(ctl::optNo, q)->setValue(false);
    }
    if (caseOpen()) dispHlthQ();
}

// Another case opened while the tab is shown: nothing of the previous case stays on it.
void resetHealth()
{
    enterHealth();
    clrHlthTimeLine();
    hideCueRows(healthCueRows());
    clearDomainEntry(domain(kHealth));
    restorePanels(kHealth);
}

// Leaving the tab: a pending event is saved or dropped, the answers are kept when all are given.
// Answers the store refused stay on screen and count as unsettled, as a refused entry does.
bool leaveHealth()
{
    const bool settled = settlePending(kHealth);
    QString errText;
    const bool kept = vp::reportStep("Error-SSTab1_Click!", errText, keepHlthQ);
    if (!settled) return false;
    ui().get(ctl::Picture2, 12)->setVisible(false);
    return kept;
}

// Rows are drawn for the condition chosen last; before any was chosen there is nothing to draw.
void drawHealth()
{
    if (!cs().gHlthDiag.isEmpty()) dispHlthTimeLine();
}

// The rows and the cue rows of the case: the cue rows are drawn again with the rows.
void clearHealth()
{
    clrHlthTimeLine();
    hideCueRows(healthCueRows());
}

} // namespace

void registerHealth()
{
    Domain d(kHealth, ctl::picHlth, "tblHealth", &CaseState::gRsHlth, &CaseState::gHlthEIdx, "Hlth");
    d.withDuration = false;
    d.endReadAsStart = true;
    // An event is opened among the chosen condition's events of the clicked row's type.
    d.caseQuery = [] {
        const CaseState& s = cs();
        return vp::Query{
            "tblHealth", "SampleID=? AND Diagnose=? AND Type=?", {s.gSampleID, s.gHlthDiag, s.gHlthType}, {}};
    };
    d.rows = healthMarkRows();
    d.rules = healthMarkRules();
    d.afterOpen = blackenHighlightedCaptions;
    d.drawRows = drawHealth;
    d.clearRows = clearHealth;
    d.beginNew = [] {}; // the tab's New has no action
    d.enter = enterHealth;
    d.reset = resetHealth;
    d.settle = leaveHealth;
    d.holdsUnsaved = hlthQUnsaved;
    d.cancelRedraws = true;
    registerDomain(d);
    wireHealthQuestions();
    wireHealthEndFields();
}

} // namespace vs
