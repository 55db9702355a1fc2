#pragma once
// A domain is one declaration: its tab, table and panel, its field table, the calendar rows it
// binds with their own values, its marking rules and hooks for what only it does. Registering
// it fills the tab's entry of the tab table and binds its rows; the shell derives the save, the
// fill, the panel clear, the record opening and the click handling from it.
#include "shell/marking/pick_row.h"
#include "shell/records/field_table.h"
#include "shell/records/record_save.h"
#include "shell/state/tab_table.h"

#include <vector>

namespace vs {

struct Domain : TabHooks {
    Domain() = default;
    // The tab's identity in one line; `stem` names its procedures in the error titles
    // ("Lan": "Error-savLan!", "Error-dispLanDataEntry!").
    Domain(int tab, QString panel, QString table, RecordsetSlot CaseState::*slot, qint16 CaseState::*keySlot,
           const QString& stem)
        : tab(tab), saveTitle("Error-sav" + stem + "!"), openTitle("Error-disp" + stem + "DataEntry!")
    {
        this->panel = std::move(panel);
        this->table = std::move(table);
        this->slot = slot;
        this->keySlot = keySlot;
    }
    int tab = 0;
    QString saveTitle; // "Error-savLan!"
    QString openTitle; // "Error-dispLanDataEntry!"
    // The period's duration boxes (DD, WW, MM, YY) are stored, shown and emptied with it.
    bool withDuration = true;
    // One-cell periods: the end fields are read as start fields are, so the year "P" means before
    // 1996 at both ends.
    bool endReadAsStart = false;
    // The panel's stored fields: registering takes them from the panel plan.
    std::vector<DomainField> fields;
    // The case's rows a click looks in; empty: the table's rows of the open case.
    std::function<vp::Query()> caseQuery;
    // A record found by its key must also satisfy this (the type of the row clicked).
    std::function<bool(const vp::Recordset&)> matches;

    std::vector<MarkRow> rows;
    MarkRules rules;
    // Rows that each stand for a stored Type (MarkRow::type): a click puts the row's type here, a
    // period marked on the row stores it, and a key opens only a record of that type.
    QString CaseState::*typeSlot = nullptr;
    // With a type list (`typeList`): the type each of its items begins. New shows or hides the
    // list; a choice begins a period of its type unless one is pending; the list goes when the
    // panel opens.
    QStringList listTypes;
    // Rows where the record just opened is highlighted, chosen as it opens (by the row clicked);
    // empty: the bound rows.
    std::function<QStringList()> openedRows;

    Proc afterOpen; // after a record was opened and highlighted
};

// Fills the tab's entry from the declaration and binds its rows.
void registerDomain(const Domain& d);
// The declaration of a tab (tests and hooks read it); raises when none is registered.
const Domain& domainOf(int tab);
// Forgets every declaration (a new window registers afresh).
void forgetDomains();

// What the shell derives from a declaration.
bool saveDomainRecord(int tab);
void clearDomainEntry(int tab);
void fillDomainEntry(int tab);
bool openDomainRecord(int tab);
// Begins a pending row on the tab as New does: panels opened, start year focused, panel
// emptied, the row added with the case's identifier. Returns the row's recordset.
vp::Recordset& beginPendingRow(int tab);
// New on a tab of numbered rows (members, jobs): the next number begun as a pending row with the
// number in `field`. A case with none stored begins nothing; a number above `rows` has no row and
// is refused with the information message `full`. Stored numbers that name no row are passed
// over. Returns the number begun, 0 for none.
int beginNumberedRow(int tab, const QString& field, int rows, const QString& full);
// One above the highest row number (1 to `rows`) stored in `field` of the case's rows; other stored
// values are passed over. 0 when the case has no rows.
int nextNumber(int tab, const QString& field, int rows);

} // namespace vs
