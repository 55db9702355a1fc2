#include "noemployer_domain.h"

#include "shell/window/main_window.h"
#include "shell/records/domain.h"

namespace vs {

void registerNoEmployer()
{
    Domain d;
    d.tab = 4;
    d.panel = "picUnemp";
    d.table = "tblUnemployment";
    d.slot = &CaseState::gRsUnemp;
    d.keySlot = &CaseState::gUnempEIdx;
    d.saveTitle = "Error-savUnemp!";
    d.openTitle = "Error-dispUnempDataEntry!";
    // New shows or hides the type list; a choice in it begins a spell of that type.
    d.beginNew = [] {
        QWidget* list = ui().get("ListBox1", 0);
        list->setVisible(list->isHidden());
    };
    d.beginFromList = [](int selected) {
        beginPendingRow(4).setField("Type", selected == 0 ? "Looking" : "Not Looking");
        ui().get("ListBox1", 0)->setVisible(false);
    };
    registerDomain(d);
}

} // namespace vs
