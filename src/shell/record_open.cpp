/*
 * Finds a clicked record in a tab's recordset and copies its stored fields into the tab's
 * controls. findRecord leaves the found row current in the slot. fillRecordPanel then clears the
 * panel, hides its second element, puts that row into edit and fills it through fillPeriodControls
 * and fillControls. Each control is filled under skipStep, so a Null field, which makes fieldText
 * raise, leaves only that control as the clear left it.
 */
#include "record_open.h"

#include "main_window.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"
#include "tab_table.h"

namespace vs {

bool findRecord(RecordsetSlot& slot, const vp::Query& q, qint16 key, qint64 rowId, const QString& errTitle)
{
    QString& errText = cs().gErrMsg;
    // A failed open is reported under errTitle and returns false before any search is tried.
    if (!vp::reportStep(errTitle, errText, [&] { slot = vp::Recordset::open(db(), q); })) return false;
    bool found = false;
    vp::reportStep(errTitle, errText, [&] {
        // A nonzero rowId is tried first, and the EIndex search runs only when that row is not
        // found; rowId 0 means the cell knew no stored row.
        if (rowId != 0 && slot->findRowId(rowId)) {
            found = true;
            return;
        }
        slot->findFirst("EIndex", QString::number(key));
        found = !slot->noMatch();
    });
    if (!found) vp::msgBox("No record found for this case.");
    return found;
}

QString fieldText(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) throw vp::VError(vp::err::InvalidUseOfNull, "Invalid use of Null");
    return v.toString();
}

void fillControls(vp::Recordset& rs, const std::vector<FieldTarget>& targets)
{
    for (const FieldTarget& t : targets)
        vp::skipStep([&] { ui().setText(t.control, fieldText(rs.field(t.field)), t.index); });
}

void fillPeriodControls(vp::Recordset& rs, int tab, bool withDuration, const std::vector<FieldTarget>& more)
{
    std::vector<FieldTarget> targets = {
        {"SYear", "txtYear", tab},   {"SMonth", "cboMonth", tab},   {"SBy3rd", "cbo3rd", tab},
        {"SDay", "txtDay", tab},     {"EYear", "txtYear1", tab},    {"EMonth", "cboMonth1", tab},
        {"Eby3rd", "cbo3rd1", tab},  {"EDay", "txtDay1", tab}};
    // Durations follow the eight start and end fields, and the targets in `more` come last, so
    // they are filled after the period.
    if (withDuration)
        targets.insert(targets.end(), {{"DD", "txtDD", tab}, {"WW", "txtWW", tab}, {"MM", "txtMM", tab}, {"YY", "txtYY", tab}});
    targets.insert(targets.end(), more.begin(), more.end());
    fillControls(rs, targets);
}

void fillRecordPanel(int tab, const std::function<void()>& clear, bool withDuration, const std::vector<FieldTarget>& more)
{
    vp::skipStep(clear);
    vp::skipStep([&] { ui().get(tabEntry(tab).panel, 1)->setVisible(false); });
    vp::Recordset* rs = slotOf(tab).get();
    // With no slot, or an edit that fails, the panel stays cleared and hidden, with nothing
    // filled.
    if (!rs || !vp::skipStep([&] { rs->edit(); })) return;
    fillPeriodControls(*rs, tab, withDuration, more);
}

} // namespace vs
