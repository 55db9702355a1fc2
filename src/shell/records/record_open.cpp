#include "shell/records/record_open.h"

#include "shell/window/main_window.h"
#include "shell/marking/period_rule.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/state/tab_table.h"

namespace vs {

bool findRecord(int tab, const vp::Query& q, const QString& errTitle,
                const std::function<bool(const vp::Recordset&)>& matches)
{
    QString& errText = cs().gErrMsg;
    TabEntry& t = tabEntry(tab);
    RecordsetSlot& slot = slotOf(tab);
    // The rows drawn are still the stored ones unless something was written since: no reading again.
    const bool reuse = slot && slot->sameAsReopened(q);
    if (!reuse && !vp::reportStep(errTitle, errText, [&] { slot = vp::Recordset::open(db(), q); })) return false;
    const QString key = QString::number(openedKey(tab));
    bool found = false;
    bool byRow = false;
    vp::reportStep(errTitle, errText, [&] {
        if (t.openRowId != 0 && slot->findRowId(t.openRowId)) {
            found = byRow = true;
            return;
        }
        for (slot->moveFirst(); !slot->eof(); slot->moveNext()) {
            const QVariant v = slot->field("EIndex");
            if (v.isValid() && v.toString() == key && (!matches || matches(*slot))) {
                found = true;
                return;
            }
        }
    });
    // Found by its key alone, the record's cells are those carrying the key (highlight, Cancel).
    if (!byRow) t.openRowId = 0;
    if (!found) {
        vp::msgBox("No record found for this case.");
        return false;
    }
    return true;
}

QString fieldText(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) throw vp::VError(vp::err::InvalidUseOfNull, "Invalid use of Null");
    return v.toString();
}

void fillPeriodControls(vp::Recordset& rs, int tab, bool withDuration)
{
    auto fill = [&](const PeriodControl& c) {
        vp::skipStep([&] { ui().setText(c.control, fieldText(rs.field(c.field)), tab); });
    };
    for (const PeriodControl& c : kEnteredPeriod) fill(c);
    if (withDuration)
        for (const PeriodControl& c : kDurationPeriod) fill(c);
}

} // namespace vs
