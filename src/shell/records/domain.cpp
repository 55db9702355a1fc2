#include "shell/records/domain.h"

#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/marking/date_fields.h"
#include "shell/marking/period_rule.h"
#include "shell/records/record_open.h"
#include "platform/action.h"
#include "platform/report.h"
#include "platform/services.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vs {

namespace {

std::array<std::optional<Domain>, kTabs>& domains()
{
    static std::array<std::optional<Domain>, kTabs> d;
    return d;
}

QStringList rowNames(const Domain& d)
{
    QStringList names;
    for (const MarkRow& r : d.rows) names << r.cells;
    return names;
}

} // namespace

namespace {

// Typed rows and the type list: what the no-employer and time-away tabs do alike.
void deriveTypes(Domain& d)
{
    if (d.typeSlot) {
        const auto slot = d.typeSlot;
        d.rules.beforeClick = [slot, then = d.rules.beforeClick](const MarkRow& r) {
            cs().*slot = r.type;
            if (then) then(r);
        };
        d.rules.fillNewRow = [then = d.rules.fillNewRow](const MarkRow& r, vp::Recordset& rs) {
            rs.setField("Type", r.type);
            if (then) then(r, rs);
        };
        if (!d.matches)
            d.matches = [slot](const vp::Recordset& rs) { return rs.field("Type").toString() == cs().*slot; };
    }
    if (d.typeList < 0 || d.listTypes.isEmpty()) return;
    const int tab = d.tab;
    const int list = d.typeList;
    auto hideList = [list] { ui().get("ListBox1", list)->setVisible(false); };
    d.beginNew = [list] {
        QWidget* l = ui().get("ListBox1", list);
        l->setVisible(l->isHidden());
    };
    d.beginFromList = [tab, types = d.listTypes, hideList](int selected) {
        // A period pending already would be dropped by a new one.
        if (pendingOn(tab) || selected < 0 || selected >= types.size()) return;
        beginPendingRow(tab).setField("Type", types.at(selected));
        hideList();
    };
    // The list would lie over the panel, and a choice in it would begin a second period.
    d.rules.beforeAdd = [hideList, then = d.rules.beforeAdd](const MarkRow& r) {
        hideList();
        if (then) then(r);
    };
    d.afterOpen = [hideList, then = d.afterOpen] {
        hideList();
        call(then);
    };
}

} // namespace

void registerDomain(const Domain& declared)
{
    Domain d = declared;
    // The panel's fields come from its plan.
    d.fields = layout::panelFields(d.tab);
    deriveTypes(d);
    domains().at(size_t(d.tab)) = d;
    const int tab = d.tab;
    TabEntry& t = tabEntry(tab);
    t = TabEntry{};
    static_cast<TabHooks&>(t) = d;
    t.save = [tab] { return saveDomainRecord(tab); };
    t.clearEntry = [tab] { clearDomainEntry(tab); };
    t.open = [tab] { return openDomainRecord(tab); };
    t.rows = rowNames(d);
    for (const MarkRow& r : d.rows) bindPickRow(tab, r, d.rules);
}

const Domain& domainOf(int tab)
{
    const std::optional<Domain>& d = domains().at(size_t(tab));
    if (!d) throw vp::VError(vp::err::ObjectNotSet, "Object variable or With block variable not set");
    return *d;
}

void forgetDomains()
{
    for (auto& d : domains()) d.reset();
    for (TabEntry& t : tabTable()) t = TabEntry{};
}

bool saveDomainRecord(int tab)
{
    const Domain& d = domainOf(tab);
    std::vector<FieldSource> sources;
    for (const DomainField& f : d.fields) sources.push_back({f.field, [f] { return readField(f); }});
    return saveRecord(tab, d.saveTitle, d.withDuration, sources, d.endReadAsStart);
}

void clearDomainEntry(int tab)
{
    const Domain& d = domainOf(tab);
    clrDateEntry();
    for (const DomainField& f : d.fields) clearField(f);
    // A new record never inherits the durations of the one shown before.
    if (d.withDuration)
        for (const PeriodControl& c : kDurationPeriod) ui().setText(c.control, QString(), tab);
}

void fillDomainEntry(int tab)
{
    const Domain& d = domainOf(tab);
    vp::skipStep([tab] { clearDomainEntry(tab); });
    vp::skipStep([&] { ui().get(d.panel, 1)->setVisible(false); });
    vp::Recordset* rs = slotOf(tab).get();
    if (!rs || !vp::skipStep([&] { rs->edit(); })) return;
    fillPeriodControls(*rs, tab, d.withDuration);
    for (const DomainField& f : d.fields) vp::skipStep([&] { showField(f, rs->field(f.field)); });
}

bool openDomainRecord(int tab)
{
    const Domain& d = domainOf(tab);
    const vp::Query q = d.caseQuery ? d.caseQuery() : caseRows(d.table);
    // Nothing found (or the store refused the search): after the message the rows stay as they
    // were drawn, so no cell is left marked for a record that is not open.
    if (!findRecord(tab, q, d.openTitle, d.matches)) return false;
    fillDomainEntry(tab);
    // A cell that knows its stored row can lie after the key (a period stored end first), hence
    // the whole row is looked at then.
    vp::reportStep(d.openTitle, cs().gErrMsg, [&] {
        const qint64 rowId = tabEntry(tab).openRowId;
        const qint16 key = openedKey(tab);
        highlightRecord(d.openedRows ? d.openedRows() : rowNames(d), QString::number(key), rowId,
                        rowId ? vp::kCells : key);
    });
    vp::reportStep(d.openTitle, cs().gErrMsg, [&] { call(d.afterOpen); });
    return true;
}

vp::Recordset& beginPendingRow(int tab)
{
    openPanels(tab);
    ui().get("txtYear", tab)->setFocus();
    call(tabEntry(tab).clearEntry);
    return addCaseRow(tab);
}

int beginNumberedRow(int tab, const QString& field, int rows, const QString& full)
{
    const int next = nextNumber(tab, field, rows);
    if (next == 0) return 0;
    if (next > rows) {
        vp::msgBox(full, vp::MsgButtons::Ok, vp::MsgIcon::Information);
        return 0;
    }
    beginPendingRow(tab).setField(field, QString::number(next));
    return next;
}

int nextNumber(int tab, const QString& field, int rows)
{
    RecordsetSlot& slot = slotOf(tab);
    slot = vp::Recordset::open(db(), caseRows(tabEntry(tab).table));
    // A stored number that names no row (1e10, 2.5, a text) cannot be followed; a new row's
    // number never equals it.
    int highest = 0;
    for (slot->moveFirst(); !slot->eof(); slot->moveNext())
        highest = std::max(highest, storedRowNumber(slot->field(field), rows));
    return slot->recordCount() == 0 ? 0 : highest + 1;
}

} // namespace vs
