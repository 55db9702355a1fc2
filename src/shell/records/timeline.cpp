#include "shell/records/timeline.h"

#include "platform/error.h"
#include "platform/report.h"

namespace vs {

void drawCaseRows(RecordsetSlot& slot, const vp::Query& q, const QString& errTitle, const std::function<void()>& clearRows,
                  const std::function<void(vp::Recordset&, const StoredPeriod&)>& drawOne)
{
    QString& errText = cs().gErrMsg;
    const bool opened = vp::reportStep(errTitle, errText, [&] { slot = vp::Recordset::open(db(), q); });
    vp::reportStep(errTitle, errText, clearRows);
    // After a failed query nothing more is drawn.
    if (!opened || !slot || slot->recordCount() == 0) return;
    vp::Recordset& rs = *slot;
    rs.moveLast();
    rs.moveFirst();
    for (; !rs.eof(); rs.moveNext()) {
        vp::reportStep(errTitle, errText, [&] {
            StoredPeriod p;
            p.start = storedIndex(rs.field("SIndex"));
            p.end = storedIndex(rs.field("EIndex"));
            p.key = QString::number(p.end);
            p.rowId = rs.currentRowId();
            p.span = spanOf(p.start, p.end);
            if (p.span.empty() && !p.startOnCalendar())
                throw vp::VError(vp::err::SubscriptOutOfRange, "Control array element '" + QString::number(p.start) + "' doesn't exist");
            drawOne(rs, p);
        });
    }
}

} // namespace vs
