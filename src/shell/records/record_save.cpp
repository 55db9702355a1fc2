#include "shell/records/record_save.h"

#include "shell/state/case_state.h"
#include "shell/marking/period_rule.h"
#include "platform/error.h"
#include "platform/report.h"
#include "shell/state/tab_table.h"

namespace vs {

bool saveRecord(int tab, const QString& errTitle, bool withDuration, const std::vector<FieldSource>& fields,
                bool endReadAsStart)
{
    QString& errText = cs().gErrMsg;
    vp::Recordset* rs = nullptr;
    const bool pending = vp::reportStep(errTitle, errText, [&] {
        RecordsetSlot& slot = slotOf(tab);
        if (!slot || slot->editMode() == vp::EditNone)
            throw vp::VError(vp::err::UpdateWithoutAddNewOrEdit, "Update or CancelUpdate without AddNew or Edit");
        rs = slot.get();
    });
    if (!pending) return false;

    writeEnteredPeriod(*rs, tab, withDuration, errTitle);
    for (const FieldSource& f : fields)
        vp::reportStep(errTitle, errText, [&] {
            if (const std::optional<QVariant> v = f.value()) rs->setField(f.field, *v);
        });
    writeComputedPeriod(*rs, tab, errTitle, endReadAsStart);

    if (!vp::reportStep(errTitle, errText, [&] { rs->update(); })) return false;

    const TabEntry& t = tabEntry(tab);
    vp::reportStep(errTitle, errText, [&] { call(t.clearRows); });
    vp::reportStep(errTitle, errText, [&] { call(t.drawRows); });
    return true;
}

} // namespace vs
