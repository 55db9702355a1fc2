#include "shell/commands/commands.h"

#include "shell/drawing/cell_drawing.h"
#include "shell/window/main_window.h"
#include "shell/marking/period_rule.h"
#include "platform/action.h"
#include "platform/convert.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/records/domain.h"
#include "shell/state/tab_table.h"

namespace vs {

namespace {

// A tab whose domain is not registered takes no command.
bool hasDomain(int index) { return index >= 0 && index < kTabs && tabEntry(index).slot; }

} // namespace

void cmdNew_Click(int index)
{
    if (!caseOpen() || !hasDomain(index)) return;
    vp::UserAction action;
    QString errText;
    const bool begun = vp::reportStep("Error-cmdNew_Click!", errText, [&] {
        const TabEntry& t = tabEntry(index);
        if (t.beginNew) return t.beginNew();
        beginPendingRow(index);
    });
    // A panel opened for a row the store refused to begin, or one begun without its number (a
    // column gone), would take typing that no OK can save as it should be.
    if (!begun)
        vp::skipStep([&] {
            if (pendingOn(index)) slotOf(index)->cancelUpdate();
            restorePanels(index);
        });
}

void ListBox1_Click(int index)
{
    const int tab = tabOfTypeList(index);
    if (!caseOpen() || !hasDomain(tab)) return;
    vp::UserAction action;
    // A choice while a period is pending begins nothing (see beginFromList).
    const bool wasPending = pendingOn(tab);
    QString errText;
    const bool begun = vp::reportStep("Error-ListBox1_Click!", errText, [&] {
        const int selected = ui().get<vp::ListBox>("ListBox1", index)->currentRow();
        if (tabEntry(tab).beginFromList) tabEntry(tab).beginFromList(selected);
    });
    // A period begun without its type (a column gone) is not left open for typing.
    if (!begun && !wasPending)
        vp::skipStep([&] {
            if (pendingOn(tab)) slotOf(tab)->cancelUpdate();
            restorePanels(tab);
        });
}

void cmdOK_Click(int index)
{
    if (!caseOpen() || !hasDomain(index)) return;
    // With nothing marked or opened there is nothing to check or store (the health tab's button
    // bar shows while no event is pending).
    if (tabEntry(index).slot && !pendingOn(index)) return;
    vp::UserAction action;
    // A date that cannot be formed or a start after the end is told once; the row stays pending
    // and the panel open.
    if (!periodAccepted(index, "Error-cmdOK_Click!")) return;
    const TabEntry& t = tabEntry(index);
    // A save that fails keeps the panel open with everything typed, in sight while it is told.
    if (!saveTab(index)) return;
    restorePanels(index);
    vp::guardEvent("Error-cmdOK_Click!", [&] { call(t.clearEntry); });
}

void cmdCancel_Click(int index)
{
    if (!caseOpen() || !hasDomain(index)) return;
    vp::UserAction action;
    vp::guardEvent("Error-cmdCancel_Click!", [&] {
        const TabEntry& t = tabEntry(index);
        RecordsetSlot& slot = slotOf(index);
        const int mode = slot ? slot->editMode() : vp::EditNone;
        if (mode == vp::EditAdd || (mode == vp::EditInProgress && t.cancelRedraws)) {
            slot->cancelUpdate();
            call(t.drawRows);
        } else if (mode == vp::EditInProgress) {
            slot->cancelUpdate();
            // Only the opened record's cells turn back: a start pending elsewhere stays yellow.
            unhighlightRecord(t.rows, QString::number(openedKey(index)), t.openRowId, t.turnBack);
        } else if (t.cancelRedraws) {
            call(t.drawRows);
        }
        restorePanels(index);
        call(t.clearEntry);
    });
}

void cmdDelete_Click(int index)
{
    if (!caseOpen() || !hasDomain(index)) return;
    vp::UserAction action;
    vp::guardEvent("Error-cmdDelete_Click!", [&] {
        const TabEntry& t = tabEntry(index);
        RecordsetSlot& slot = slotOf(index);
        if (slot) {
            // Only a stored row opened for editing is deleted; a new row is just discarded. A
            // refused delete ends the command here: the edit stays pending and the panel open.
            if (slot->editMode() == vp::EditInProgress)
                slot->deleteRow();
            else if (slot->editMode() == vp::EditAdd)
                slot->cancelUpdate();
        }
        restorePanels(index);
        call(t.clearRows);
        call(t.drawRows);
        call(t.clearEntry);
    });
}

} // namespace vs

namespace vs {

void wireCommands()
{
    vp::Form& f = ui();
    for (int k = 0; k < kTabs; ++k) {
        auto connectButton = [&](const char* name, void (*handler)(int)) {
            if (!f.has(name, k)) return;
            f.whenMade(name, k, [&f, name, handler, k] {
                QObject::connect(f.get<vp::Button>(name, k), &QPushButton::clicked, &frmMain(),
                                 [handler, k] { handler(k); });
            });
        };
        connectButton("cmdNew", cmdNew_Click);
        connectButton("cmdOK", cmdOK_Click);
        connectButton("cmdCancel", cmdCancel_Click);
        connectButton("cmdDelete", cmdDelete_Click);
    }
    for (int i = 0; i < 2; ++i)
        f.whenMade("ListBox1", i, [&f, i] {
            QObject::connect(f.get<vp::ListBox>("ListBox1", i), &vp::ListBox::itemClickedAt, &frmMain(),
                             [i](int) { ListBox1_Click(i); });
        });
}

} // namespace vs
