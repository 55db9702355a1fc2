#pragma once
// The command buttons of every tab, each doing what the tab's domain declares.
#include "shell/layout/domain_tab.h"

namespace vs {

void cmdNew_Click(DomainTab tab);
void cmdOK_Click(DomainTab tab);
void cmdCancel_Click(DomainTab tab);
void cmdDelete_Click(DomainTab tab);
// A choice in element `index` of ListBox1 (a tab's type list).
void ListBox1_Click(int index);

// Connects the buttons and choosers of the main window to the handlers above.
void wireCommands();

} // namespace vs
