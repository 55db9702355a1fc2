/*
 * Builds the seven tabs' dispatch table once, on first use, giving each entry its table name,
 * panel array, recordset slot and key slot, while its save and other procedures stay empty here.
 * The slot and key helpers reach the one CaseState through those member pointers, so the four
 * arrays must list the tabs in the same order. openPanels and restorePanels switch elements 0 and
 * 1 of the tab's panel array in opposite order.
 */
#include "shell/records/tab_table.h"

#include "shell/app/main_window.h"

namespace vs {

std::array<TabEntry, kTabs>& tabTable()
{
    // The lambda runs only once, so later calls return the same array and keep whatever a domain
    // wrote into its entry.
    static std::array<TabEntry, kTabs> table = [] {
        std::array<TabEntry, kTabs> t;
        const char* panels[kTabs] = {"picLan", "picRes", "picHH", "picEmp", "picUnemp", "picTA", "picHlth"};
        RecordsetSlot CaseState::*slotPtrs[kTabs] = {&CaseState::gRsLan, &CaseState::gRsResAdd, &CaseState::gRsHH,
                                                   &CaseState::gRsEmp, &CaseState::gRsUnemp, &CaseState::gRsTA,
                                                   &CaseState::gRsHlth};
        qint16 CaseState::*keys[kTabs] = {&CaseState::gLanEIdx, &CaseState::gResAddEIdx, &CaseState::gHHEIdx,
                                           &CaseState::gEmpEIdx, &CaseState::gUnempEIdx, &CaseState::gTAEIdx,
                                           &CaseState::gHlthEIdx};
        const char* tables[kTabs] = {"tblLandmark",     "tblAddress",  "tblHHComposition", "tblEmployment",
                                     "tblUnemployment", "tblTimeAway", "tblHealth"};
        // Index i ties the arrays together: for i = 2 the entry gets "tblHHComposition", "picHH",
        // gRsHH and gHHEIdx.
        for (int i = 0; i < kTabs; ++i) {
            t[size_t(i)].table = tables[i];
            t[size_t(i)].panel = panels[i];
            t[size_t(i)].slot = slotPtrs[i];
            t[size_t(i)].keySlot = keys[i];
        }
        return t;
    }();
    return table;
}

TabEntry& tabEntry(int tab) { return tabTable().at(size_t(tab)); }

RecordsetSlot& slotOf(int tab) { return cs().*(tabEntry(tab).slot); }

RecordsetSlot& openSlot(int tab)
{
    RecordsetSlot& slot = slotOf(tab);
    // A slot that is already open is returned as it is, even if gSampleID has changed since it was
    // opened.
    if (!slot) slot = vp::Recordset::open(db(), {tabEntry(tab).table, "SampleID=?", {cs().gSampleID}, {}});
    return slot;
}

void call(const Proc& p)
{
    if (p) p();
}

bool saveTab(int tab)
{
    const TabEntry& t = tabEntry(tab);
    return t.save ? t.save() : false;
}

qint16 openedKey(int tab)
{
    const TabEntry& t = tabEntry(tab);
    return t.keySlot ? cs().*(t.keySlot) : 0;
}

InterviewHooks& interviewHooks()
{
    static InterviewHooks h;
    return h;
}

HealthHooks& healthHooks()
{
    static HealthHooks h;
    return h;
}

void openPanels(int tab)
{
    const QString& p = tabEntry(tab).panel;
    ui().get<vp::Picture>(p, 0)->setEnabledFlag(false);
    ui().get(p, 1)->setVisible(false);
}

void restorePanels(int tab)
{
    const QString& p = tabEntry(tab).panel;
    ui().get(p, 1)->setVisible(true);
    ui().get<vp::Picture>(p, 0)->setEnabledFlag(true);
}

bool caseOpen() { return hasMainWindow() && !ui().text("txtSampleID").isEmpty(); }

} // namespace vs
