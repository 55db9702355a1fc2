#include "shell/commands/commands.h"

#include "shell/drawing/cell_drawing.h"
#include "shell/window/main_window.h"
#include "shell/marking/period_rule.h"
#include "platform/action.h"
#include "platform/convert.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/records/domain.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

// A row begun without everything it needs (the store refused it, or a column is gone) is not
// left open for typing that no OK can save as it should be.
void dropUnbegunRow(const Domain& d)
{
    vp::skipStep([&] {
        if (pendingOn(d)) slotOf(d)->cancelUpdate();
        restorePanels(d);
    });
}

} // namespace

void cmdNew_Click(DomainTab tab)
{
    // A tab whose domain is not registered takes no command.
    if (!caseOpen() || !hasDomain(tab)) return;
    const Domain& d = domain(tab);
    vp::UserAction action;
    QString errText;
    const bool begun = vp::reportStep("Error-cmdNew_Click!", errText, [&] { d.beginNew(); });
    if (!begun) dropUnbegunRow(d);
}

void ListBox1_Click(int index)
{
    const std::optional<DomainTab> tab = tabOfTypeList(index);
    if (!caseOpen() || !tab) return;
    const Domain& d = domain(*tab);
    vp::UserAction action;
    // A choice while a period is pending begins nothing (see typeList).
    const bool wasPending = pendingOn(d);
    QString errText;
    const bool begun = vp::reportStep("Error-ListBox1_Click!", errText, [&] {
        d.beginFromList(ui().get<vp::ListBox>(ctl::ListBox1, index)->currentRow());
    });
    // A period begun without its type (a column gone) is not left open for typing.
    if (!begun && !wasPending) dropUnbegunRow(d);
}

void cmdOK_Click(DomainTab tab)
{
    if (!caseOpen() || !hasDomain(tab)) return;
    const Domain& d = domain(tab);
    // With nothing marked or opened there is nothing to check or store (the health tab's button
    // bar shows while no event is pending).
    if (!pendingOn(d)) return;
    vp::UserAction action;
    // The boxes are read once: the check and the save go by what was read.
    const PeriodEntry entry = readPeriod(tabIndex(tab), d.withDuration);
    // A date that cannot be formed or a start after the end is told once; the row stays pending
    // and the panel open.
    if (!periodAccepted(entry, "Error-cmdOK_Click!")) return;
    // A save that fails has changed nothing on screen: the panel stays open with everything
    // typed, in sight while it is told.
    if (!saveDomainRecord(d, entry)) return;
    // Only a stored entry changes the screen: the rows were drawn afresh by the save.
    restorePanels(d);
    vp::guardEvent("Error-cmdOK_Click!", [&] { clearDomainEntry(d); });
}

void cmdCancel_Click(DomainTab tab)
{
    if (!caseOpen() || !hasDomain(tab)) return;
    const Domain& d = domain(tab);
    vp::UserAction action;
    vp::guardEvent("Error-cmdCancel_Click!", [&] {
        RecordsetSlot& slot = slotOf(d);
        const int mode = slot ? slot->editMode() : vp::EditNone;
        if (mode == vp::EditAdd || (mode == vp::EditInProgress && d.cancelRedraws)) {
            slot->cancelUpdate();
            d.drawRows();
        } else if (mode == vp::EditInProgress) {
            slot->cancelUpdate();
            // Only the opened record's cells turn back: a start pending elsewhere stays yellow.
            const Opened& o = opened(tab);
            unhighlightRecord(rowNames(d), QString::number(o.key), o.rowId, d.turnBack);
        } else if (d.cancelRedraws) {
            d.drawRows();
        }
        restorePanels(d);
        clearDomainEntry(d);
    });
}

void cmdDelete_Click(DomainTab tab)
{
    if (!caseOpen() || !hasDomain(tab)) return;
    const Domain& d = domain(tab);
    vp::UserAction action;
    vp::guardEvent("Error-cmdDelete_Click!", [&] {
        RecordsetSlot& slot = slotOf(d);
        if (slot) {
            // Only a stored row opened for editing is deleted; a new row is just discarded. A
            // refused delete ends the command here: the edit stays pending and the panel open.
            if (slot->editMode() == vp::EditInProgress)
                slot->deleteRow();
            else if (slot->editMode() == vp::EditAdd)
                slot->cancelUpdate();
        }
        restorePanels(d);
        d.clearRows();
        d.drawRows();
        clearDomainEntry(d);
    });
}

} // namespace vs

namespace vs {

void wireCommands()
{
    vp::Form& f = ui();
    for (const DomainTab tab : kAllTabs) {
        const int k = tabIndex(tab);
        auto connectButton = [&](const vp::Control<vp::Button>& name, void (*handler)(DomainTab)) {
            if (!f.has(name, k)) return;
            f.whenMade(name, k, [&f, name, handler, k, tab] {
                QObject::connect(f.get(name, k), &QPushButton::clicked, &frmMain(), [handler, tab] { handler(tab); });
            });
        };
        connectButton(ctl::cmdNew, cmdNew_Click);
        connectButton(ctl::cmdOK, cmdOK_Click);
        connectButton(ctl::cmdCancel, cmdCancel_Click);
        connectButton(ctl::cmdDelete, cmdDelete_Click);
    }
    for (int i = 0; i < 2; ++i)
        f.whenMade(ctl::ListBox1, i, [&f, i] {
            QObject::connect(f.get<vp::ListBox>(ctl::ListBox1, i), &vp::ListBox::itemClickedAt, &frmMain(),
                             [i](int) { ListBox1_Click(i); });
        });
}

} // namespace vs
