#include "shell/records/domain.h"

#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/date_fields.h"
#include "shell/marking/period_rule.h"
#include "shell/records/domain_defaults.h"
#include "shell/records/record_open.h"
#include "shell/records/record_save.h"
#include "shell/records/row_click.h"
#include "shell/records/window_life.h"
#include "platform/action.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

#include <algorithm>

namespace vs {

namespace {

std::optional<Domain>& slotFor(DomainTab tab) { return windowLife().domains.at(size_t(tabIndex(tab))); }

} // namespace

void registerDomain(Domain d)
{
    // The panel's fields come from its plan.
    d.fields = layout::panelFields(tabIndex(d.tab));
    fillDefaults(d);
    std::optional<Domain>& kept = slotFor(d.tab);
    kept = std::move(d);
    for (const MarkRow& r : kept->rows) bindPickRow(kept->tab, r);
}

bool hasDomain(DomainTab tab) { return slotFor(tab).has_value(); }

const Domain& domain(DomainTab tab)
{
    const std::optional<Domain>& d = slotFor(tab);
    if (!d) throw vp::VError(vp::err::ObjectNotSet, "Object variable or With block variable not set");
    return *d;
}

Opened& opened(DomainTab tab) { return windowLife().opened.at(size_t(tabIndex(tab))); }

std::optional<DomainTab> tabOfTypeList(int list)
{
    for (DomainTab t : kAllTabs)
        if (hasDomain(t) && domain(t).typeList == list) return t;
    return std::nullopt;
}

RowList rowNames(const Domain& d)
{
    RowList names;
    for (const MarkRow& r : d.rows) names.push_back(r.cells);
    return names;
}

void typedRows(Domain& d, QString CaseState::*typeSlot)
{
    d.rules.beforeClick = [typeSlot](const MarkRow& r) { cs().*typeSlot = r.type; };
    d.rules.fillNewRow = [](const MarkRow& r, vp::Recordset& rs, int) { rs.setField("Type", r.type); };
    d.matches = [typeSlot](const vp::Recordset& rs) { return rs.field("Type").toString() == cs().*typeSlot; };
}

void hideTypeList(int list) { ui().get(ctl::ListBox1, list)->setVisible(false); }

void typeList(Domain& d, int list, const QStringList& types)
{
    d.typeList = list;
    d.beginNew = [list] {
        QWidget* l = ui().get(ctl::ListBox1, list);
        l->setVisible(l->isHidden());
    };
    d.beginFromList = [tab = d.tab, list, types](int selected) {
        // A period pending already would be dropped by a new one.
        if (pendingOn(tab) || selected < 0 || selected >= types.size()) return;
        beginPendingRow(domain(tab)).setField("Type", types.at(selected));
        hideTypeList(list);
    };
    // The list would lie over the panel, and a choice in it would begin a second period.
    d.rules.beforeAdd = [list](const MarkRow&) {
        hideTypeList(list);
        return 0;
    };
}

RecordsetSlot& slotOf(const Domain& d)
{
    if (!d.slot) throw vp::VError(vp::err::ObjectNotSet, "Object variable or With block variable not set");
    return cs().*(d.slot);
}

RecordsetSlot& openSlot(const Domain& d)
{
    RecordsetSlot& slot = slotOf(d);
    if (!slot) slot = vp::Recordset::open(db(), caseRows(d.table));
    return slot;
}

vp::Recordset& addCaseRow(const Domain& d)
{
    RecordsetSlot& slot = openSlot(d);
    slot->addNew();
    slot->setField("SampleID", cs().gSampleID);
    return *slot;
}

bool pendingOn(const Domain& d)
{
    if (!d.slot) return false;
    const RecordsetSlot& slot = cs().*(d.slot);
    return slot && slot->editMode() != vp::EditNone;
}

bool pendingOn(DomainTab tab) { return hasDomain(tab) && pendingOn(domain(tab)); }

void openPanels(const Domain& d)
{
    ui().get<vp::Picture>(d.panel, 0)->setEnabledFlag(false);
    ui().get(d.panel, 1)->setVisible(false);
}

void restorePanels(const Domain& d)
{
    ui().get(d.panel, 1)->setVisible(true);
    ui().get<vp::Picture>(d.panel, 0)->setEnabledFlag(true);
}

void restorePanels(DomainTab tab) { restorePanels(domain(tab)); }

bool saveDomainRecord(const Domain& d, const PeriodEntry& entry) { return saveRecord(d, entry); }

void clearDomainEntry(const Domain& d)
{
    const int tab = tabIndex(d.tab);
    clrDateEntry();
    for (const DomainField& f : d.fields) clearField(f);
    // A new record never inherits the durations of the one shown before.
    if (d.withDuration)
        for (const PeriodControl& c : kDurationPeriod) ui().setText(c.control, QString(), tab);
}

void fillDomainEntry(const Domain& d)
{
    vp::skipStep([&] { clearDomainEntry(d); });
    vp::skipStep([&] { ui().get(d.panel, 1)->setVisible(false); });
    vp::Recordset* rs = slotOf(d).get();
    if (!rs || !vp::skipStep([&] { rs->edit(); })) return;
    fillPeriodControls(*rs, tabIndex(d.tab), d.withDuration);
    for (const DomainField& f : d.fields) vp::skipStep([&] { showField(f, rs->field(f.field)); });
}

bool openDomainRecord(const Domain& d, Opened cell)
{
    // Nothing found (or the store refused the search): after the message the rows stay as they
    // were drawn, so no cell is left marked for a record that is not open.
    const std::optional<Opened> found = findRecord(d, cell);
    // What Cancel, the stars and the marker cells of the opened record go by.
    opened(d.tab) = found.value_or(Opened{cell.key, 0});
    if (!found) return false;
    fillDomainEntry(d);
    // A cell that knows its stored row can lie after the key (a period stored end first), hence
    // the whole row is looked at then.
    vp::reportStep(d.openTitle, cs().gErrMsg, [&] {
        highlightRecord(d.openedRows(), QString::number(found->key), found->rowId,
                        found->rowId ? vp::kCells : found->key);
    });
    vp::reportStep(d.openTitle, cs().gErrMsg, [&] {
        // A type list would lie over the panel the record opens in.
        if (d.typeList >= 0) hideTypeList(d.typeList);
        d.afterOpen();
    });
    return true;
}

vp::Recordset& beginPendingRow(const Domain& d)
{
    openPanels(d);
    ui().get(ctl::txtYear, tabIndex(d.tab))->setFocus();
    clearDomainEntry(d);
    return addCaseRow(d);
}

int beginNumberedRow(DomainTab tab, const QString& field, int rows, const QString& full)
{
    const Domain& d = domain(tab);
    const int next = nextNumber(d, field, rows);
    if (next == 0) return 0;
    if (next > rows) {
        vp::msgBox(full, vp::MsgButtons::Ok, vp::MsgIcon::Information);
        return 0;
    }
    beginPendingRow(d).setField(field, QString::number(next));
    return next;
}

int nextNumber(const Domain& d, const QString& field, int rows)
{
    RecordsetSlot& slot = slotOf(d);
    slot = vp::Recordset::open(db(), caseRows(d.table));
    // A stored number that names no row (1e10, 2.5, a text) cannot be followed; a new row's
    // number never equals it.
    int highest = 0;
    for (slot->moveFirst(); !slot->eof(); slot->moveNext())
        highest = std::max(highest, storedRowNumber(slot->field(field), rows));
    return slot->recordCount() == 0 ? 0 : highest + 1;
}

InterviewHooks& interviewHooks() { return windowLife().interview; }

} // namespace vs
