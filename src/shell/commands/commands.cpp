#include "shell/commands/commands.h"

#include "shell/calendar/cell_drawing.h"
#include "shell/app/main_window.h"
#include "shell/marking/period_rule.h"
#include "platform/convert.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/records/tab_table.h"

namespace vs {

namespace {


void focusStartYear(int tab) { ui().get("txtYear", tab)->setFocus(); }

// New on tabs 2 and 3: the next member or job number, one above the highest stored.
bool beginNumbered(int tab)
{
    const bool household = tab == 2;
    const QString table = tabEntry(tab).table;
    const QString keyField = household ? "PerNum" : "JobNum";
    RecordsetSlot& slot = slotOf(tab);
    slot = vp::Recordset::open(db(), {table, "SampleID=?", {cs().gSampleID}, {}});
    if (slot->recordCount() == 0) return false;
    slot->moveLast();
    slot->moveFirst();
    int highest = 0;
    while (!slot->eof()) {
        const double v = vp::val(slot->field(keyField).toString());
        if (v > highest) highest = vp::cint(v);
        slot->moveNext();
    }
    const qint16 next = qint16(highest + 1);
    if (household) cs().gPerNum = next;
    else cs().gJobNum = next;
    openPanels(tab);
    focusStartYear(tab);
    call(tabEntry(tab).clearEntry);
    slot->addNew();
    slot->setField("SampleID", ui().text("txtSampleID"));
    slot->setField(keyField, QString::number(next));
    if (!household) slot->setField("PosNum", "1");
    return true;
}

RecordsetSlot& requireSlot(int tab) { return openSlot(tab); }

} // namespace

void cmdNew_Click(int index)
{
    if (!caseOpen()) return;
    vp::guardEvent("Error-cmdNew_Click!", [&] {
        switch (index) {
        case 0:
        case 1: {
            openPanels(index);
            focusStartYear(index);
            call(tabEntry(index).clearEntry);
            RecordsetSlot& slot = requireSlot(index);
            slot->addNew();
            slot->setField("SampleID", ui().text("txtSampleID"));
            break;
        }
        case 2:
        case 3: beginNumbered(index); break;
        case 4:
        case 5: {
            QWidget* list = ui().get("ListBox1", index - 4);
            list->setVisible(list->isHidden());
            break;
        }
        default: break; // the health tab's New has no action
        }
    });
}

void ListBox1_Click(int index)
{
    if (!caseOpen()) return;
    vp::guardEvent("Error-ListBox1_Click!", [&] {
        auto* list = ui().get<vp::ListBox>("ListBox1", index);
        const int selected = list->currentRow();
        const int tab = index + 4;
        static const QStringList unempTypes = {"Looking", "Not Looking"};
        static const QStringList taTypes = {"Vacation", "Strike", "Laid Off", "Self", "Other"};
        if (index == 0) {
            openPanels(tab);
            focusStartYear(tab);
            call(tabEntry(tab).clearEntry);
        } else {
            call(tabEntry(tab).clearEntry);
            openPanels(tab);
            focusStartYear(tab);
        }
        RecordsetSlot& slot = requireSlot(tab);
        slot->addNew();
        slot->setField("SampleID", ui().text("txtSampleID"));
        if (index == 0) slot->setField("Type", selected == 0 ? unempTypes[0] : unempTypes[1]);
        else if (selected >= 0 && selected < taTypes.size()) slot->setField("Type", taTypes[selected]);
        list->setVisible(false);
    });
}

void cmdOK_Click(int index)
{
    if (!caseOpen()) return;
    // A date that cannot be formed is reported once; the row stays pending and the panel open.
    QString errText;
    const bool dated = vp::reportStep("Error-cmdOK_Click!", errText, [] { dateComparison(); });
    if (!dated) return;
    if (cs().gStartDate > cs().gEndDate) {
        refuseStartAfterEnd();
        return;
    }
    const TabEntry& t = tabEntry(index);
    restorePanels(index);
    // A save that fails keeps the panel open with everything typed.
    if (!saveTab(index)) {
        openPanels(index);
        return;
    }
    vp::guardEvent("Error-cmdOK_Click!", [&] { call(t.clearEntry); });
}

void cmdCancel_Click(int index)
{
    if (!caseOpen()) return;
    vp::guardEvent("Error-cmdCancel_Click!", [&] {
        const TabEntry& t = tabEntry(index);
        RecordsetSlot& slot = slotOf(index);
        const int mode = slot ? slot->editMode() : vp::EditNone;
        if (index == 6) {
            if (mode != vp::EditNone) slot->cancelUpdate();
            call(t.drawRows);
        } else if (mode == vp::EditAdd || (mode == vp::EditInProgress && index >= 3)) {
            slot->cancelUpdate();
            call(t.drawRows);
        } else if (mode == vp::EditInProgress) {
            slot->cancelUpdate();
            // Only the opened record's cells turn back: a start pending elsewhere stays yellow.
            unhighlightRecord(t.rows, QString::number(openedKey(index)), cs().gOpenRowId);
        }
        restorePanels(index);
        call(t.clearEntry);
    });
}

void cmdDelete_Click(int index)
{
    if (!caseOpen()) return;
    vp::guardEvent("Error-cmdDelete_Click!", [&] {
        const TabEntry& t = tabEntry(index);
        RecordsetSlot& slot = slotOf(index);
        if (slot) {
            // Only a stored row opened for editing is deleted; a new row is just discarded.
            if (slot->editMode() == vp::EditInProgress) slot->deleteRow();
            else if (slot->editMode() == vp::EditAdd) slot->cancelUpdate();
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
            QObject::connect(f.get<vp::Button>(name, k), &QPushButton::clicked, &frmMain(), [handler, k] { handler(k); });
        };
        connectButton("cmdNew", cmdNew_Click);
        connectButton("cmdOK", cmdOK_Click);
        connectButton("cmdCancel", cmdCancel_Click);
        connectButton("cmdDelete", cmdDelete_Click);
    }
    for (int i = 0; i < 2; ++i)
        QObject::connect(f.get<vp::ListBox>("ListBox1", i), &vp::ListBox::itemClickedAt, &frmMain(), [i](int) { ListBox1_Click(i); });
}

} // namespace vs
