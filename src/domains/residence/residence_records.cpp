#include "residence_records.h"

#include "shell/calendar/cell_drawing.h"
#include "shell/marking/date_fields.h"
#include "shell/app/main_window.h"
#include "shell/records/record_open.h"
#include "shell/records/record_save.h"
#include "platform/report.h"

namespace vs {

namespace {
constexpr int kTab = 1;

const QStringList kRows = {"lblAddT", "lblAddB"};

vp::Query caseResidences() { return {"tblAddress", "SampleID=?", {cs().gSampleID}, {}}; }

FieldSource box(const char* field, int index)
{
    return {field, [index] { return QVariant(ui().text("txtRes", index)); }};
}
} // namespace

bool savResAdd()
{
    // The texts go in exactly as typed: no trimming, an empty box stores an empty text.
    return saveRecord(kTab, "Error-savResAdd!", true,
                      {box("Address", 0), box("City", 1), box("State", 2), box("Zip", 3), box("Note", 4)});
}

bool dispResAddDataEntry()
{
    CaseState& s = cs();
    const QString title = "Error-dispResAddDataEntry!";
    const bool found = findRecord(s.gRsResAdd, caseResidences(), s.gResAddEIdx, s.gOpenRowId, title);
    if (found) fillResAddDataEntry();
    // The residence may lie on either row, so both are painted; a cell that knows its stored row
    // can lie after the key (a period stored end first), hence the whole row is looked at then.
    vp::reportStep(title, s.gErrMsg, [&] {
        highlightOpened(kRows, s.gResAddEIdx);
    });
    return found;
}

void fillResAddDataEntry()
{
    fillRecordPanel(kTab, clrResAddDataEntry, true, {{"Address", "txtRes", 0}, {"City", "txtRes", 1}, {"State", "txtRes", 2}, {"Zip", "txtRes", 3}, {"Note", "txtRes", 4}});
}

void clrResAddDataEntry()
{
    clrDateEntry();
    for (int i = 0; i <= 4; ++i) ui().setText("txtRes", QString(), i);
    // A new residence never inherits the durations of the one shown before.
    for (const char* box : {"txtDD", "txtWW", "txtMM", "txtYY"}) ui().setText(box, QString(), kTab);
}

} // namespace vs
