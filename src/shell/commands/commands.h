#pragma once
// The command buttons of every tab, dispatched through the tab table.
namespace vs {

void cmdNew_Click(int index);
void cmdOK_Click(int index);
void cmdCancel_Click(int index);
void cmdDelete_Click(int index);
void ListBox1_Click(int index);

// Connects the buttons and choosers of the main window to the handlers above.
void wireCommands();

} // namespace vs
