#include "shell/records/record_save.h"

#include "shell/state/case_state.h"
#include "shell/marking/period_rule.h"
#include "platform/error.h"
#include "platform/action.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/records/domain.h"

namespace vs {

namespace {
const QString kStoredAsNew =
    QStringLiteral("While this entry was open, another program deleted it from the case file.  What was typed in it "
                   "has been stored as a new entry of this case.");
} // namespace

bool saveRecord(const Domain& d, const PeriodEntry& entry)
{
    const QString& errTitle = d.saveTitle;
    QString& errText = cs().gErrMsg;
    vp::Recordset* rs = nullptr;
    const bool pending = vp::reportStep(errTitle, errText, [&] {
        RecordsetSlot& slot = slotOf(d);
        if (!slot || slot->editMode() == vp::EditNone)
            throw vp::VError(vp::err::UpdateWithoutAddNewOrEdit, "Update or CancelUpdate without AddNew or Edit");
        rs = slot.get();
    });
    if (!pending) return false;

    // A column dropped from the file since the rows were read would leave its typed value out
    // of the row stored: nothing is stored, and the entry stays as typed.
    QStringList columns = periodColumns(d.withDuration);
    for (const DomainField& f : d.fields) columns << f.field;
    if (!vp::reportStep(errTitle, errText, [&] { rs->requireColumns(columns); })) return false;

    writeEnteredPeriod(*rs, entry, d.withDuration, errTitle);
    for (const DomainField& f : d.fields)
        vp::reportStep(errTitle, errText, [&] {
            if (const std::optional<QVariant> v = readField(f)) rs->setField(f.field, *v);
        });
    writeComputedPeriod(*rs, entry, errTitle, d.endReadAsStart);

    bool storedAsNew = false;
    const bool stored = vp::reportStep(errTitle, errText, [&] {
        try {
            rs->update();
        } catch (const vp::VError& e) {
            if (e.number() != vp::err::RecordDeleted) throw;
            // Another program deleted the record while it was open: what was typed is the
            // interviewer's work, so it is stored as a new record of the case.
            rs->keepAsNewRow();
            rs->update();
            storedAsNew = true;
        }
    });
    if (!stored) return false;

    vp::reportStep(errTitle, errText, [&] { d.clearRows(); });
    vp::reportStep(errTitle, errText, [&] { d.drawRows(); });
    if (storedAsNew && vp::mayReport()) {
        vp::notePlainReport();
        vp::msgBox(kStoredAsNew, vp::MsgButtons::Ok, vp::MsgIcon::Exclamation);
    }
    return true;
}

} // namespace vs
