/*
 * Finds the record that a clicked calendar cell stands for in the tab's recordset and copies its
 * period fields into the panel. findRecord leaves that row current in the domain's slot and
 * returns the key and row id that identify it; fillPeriodControls then reads that current row.
 */
#include "shell/records/record_open.h"

#include "shell/window/main_window.h"
#include "shell/marking/period_rule.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"

namespace vs {

std::optional<Opened> findRecord(const Domain& d, Opened cell)
{
    QString& errText = cs().gErrMsg;
    const QString& errTitle = d.openTitle;
    const vp::Query q = d.caseQuery();
    RecordsetSlot& slot = slotOf(d);
    // The rows drawn are still the stored ones unless something was written since: no reading again.
    const bool reuse = slot && slot->sameAsReopened(q);
    if (!reuse && !vp::reportStep(errTitle, errText, [&] { slot = vp::Recordset::open(db(), q); })) return std::nullopt;
    const QString key = QString::number(cell.key);
    bool found = false;
    bool byRow = false;
    vp::reportStep(errTitle, errText, [&] {
        // The stored row id wins. Failing that, the scan walks from the first row and stops at the
        // first key match that `matches` accepts, leaving it current.
        if (cell.rowId != 0 && slot->findRowId(cell.rowId)) {
            found = byRow = true;
            return;
        }
        for (slot->moveFirst(); !slot->eof(); slot->moveNext()) {
            const QVariant v = slot->field("EIndex");
            // Rows with no EIndex are passed over, and the key is compared as text, so a stored 7
            // matches cell key 7.
            if (v.isValid() && v.toString() == key && d.matches(*slot)) {
                found = true;
                return;
            }
        }
    });
    if (!found) {
        vp::msgBox("No record found for this case.");
        return std::nullopt;
    }
    // Found by its key alone, the record's cells are those carrying the key (highlight, Cancel).
    return Opened{cell.key, byRow ? cell.rowId : 0};
}

QString fieldText(const QVariant& v)
{
    // Invalid and Null are both refused, so a missing value is never shown as blank text.
    if (!v.isValid() || v.isNull()) throw vp::VError(vp::err::InvalidUseOfNull, "Invalid use of Null");
    return v.toString();
}

void fillPeriodControls(vp::Recordset& rs, int tab, bool withDuration)
{
    auto fill = [&](const PeriodControl& c) {
        vp::skipStep([&] { ui().setText(c.control, fieldText(rs.field(c.field)), tab); });
    };
    // Each control is filled on its own, so a Null field leaves only that control unchanged while
    // the rest still fill.
    for (const PeriodControl& c : kEnteredPeriod) fill(c);
    if (withDuration)
        for (const PeriodControl& c : kDurationPeriod) fill(c);
}

} // namespace vs
