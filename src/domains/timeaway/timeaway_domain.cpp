#include "timeaway_domain.h"

#include "shell/window/main_window.h"
#include "shell/records/domain.h"

namespace vs {

void registerTimeAway()
{
    Domain d;
    d.tab = 5;
    d.panel = "picTA";
    d.table = "tblTimeAway";
    d.slot = &CaseState::gRsTA;
    d.keySlot = &CaseState::gTAEIdx;
    d.saveTitle = "Error-savTA!";
    d.openTitle = "Error-dispTADataEntry!";
    // New shows or hides the type list; a choice in it begins a spell of that type.
    d.beginNew = [] {
        QWidget* list = ui().get("ListBox1", 1);
        list->setVisible(list->isHidden());
    };
    d.beginFromList = [](int selected) {
        static const QStringList types = {"Vacation", "Strike", "Laid Off", "Self", "Other"};
        vp::Recordset& rs = beginPendingRow(5);
        if (selected >= 0 && selected < types.size()) rs.setField("Type", types.at(selected));
        ui().get("ListBox1", 1)->setVisible(false);
    };
    registerDomain(d);
}

} // namespace vs
