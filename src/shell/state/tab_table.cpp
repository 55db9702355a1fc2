/*
 * Holds the seven-entry dispatch table, empty until domains fill it, and the helpers that reach a
 * tab's recordset slot and pending row through the entry's member pointers into CaseState. slotOf
 * throws when a tab has no slot, while pendingOn and openedKey answer false or 0 instead. openSlot
 * opens the slot on the case's rows on first need, and addCaseRow begins a row there stamped with
 * the case's identifier.
 */
#include "shell/state/tab_table.h"

#include "shell/window/main_window.h"
#include "platform/services.h"

namespace vs {

std::array<TabEntry, kTabs>& tabTable()
{
    static std::array<TabEntry, kTabs> table;
    return table;
}

TabEntry& tabEntry(int tab) { return tabTable().at(size_t(tab)); }

RecordsetSlot& slotOf(int tab)
{
    const TabEntry& t = tabEntry(tab);
    if (!t.slot) throw vp::VError(vp::err::ObjectNotSet, "Object variable or With block variable not set");
    return cs().*(t.slot);
}

RecordsetSlot& openSlot(int tab)
{
    RecordsetSlot& slot = slotOf(tab);
    if (!slot) slot = vp::Recordset::open(db(), caseRows(tabEntry(tab).table));
    return slot;
}

int tabOfTypeList(int list)
{
    for (int t = 0; t < kTabs; ++t)
        if (tabEntry(t).typeList == list) return t;
    return -1;
}

vp::Recordset& addCaseRow(int tab)
{
    RecordsetSlot& slot = openSlot(tab);
    // addNew starts the pending row before SampleID is set; the caller fills the other fields and
    // updates.
    slot->addNew();
    slot->setField("SampleID", cs().gSampleID);
    return *slot;
}

bool pendingOn(int tab)
{
    const TabEntry& t = tabEntry(tab);
    if (!t.slot) return false;
    const RecordsetSlot& slot = cs().*(t.slot);
    // Any edit mode but EditNone counts, so both added and edited rows are pending.
    return slot && slot->editMode() != vp::EditNone;
}

void call(const Proc& p)
{
    if (p) p();
}

bool saveTab(int tab)
{
    const TabEntry& t = tabEntry(tab);
    // With no save registered, the interviewer is told the entry cannot be saved and false is
    // returned.
    if (t.save) return t.save();
    // Never silent: the entry stays open and the interviewer is told why.
    vp::msgBox("This entry cannot be saved. Press Cancel to close it.", vp::MsgButtons::Ok, vp::MsgIcon::Exclamation);
    return false;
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
