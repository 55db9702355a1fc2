#pragma once
// From a tab's entered date fields to the cell indexes and dates every period record stores.
#include "platform/recordset.h"
#include "shell/layout/control_names.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace vs {

// The calendar cell of one end of a period (`end` false for the start fields). A typed day
// decides the third of the month over the third list; any year from 1997 on counts as 1997, any
// other as 1996; an end year "P" lies in 1997. Never fails: unknown texts count as 0.
int getCellIndex(const QString& year, const QString& month, const QString& third, const QString& day, bool end);

// The date of one end of a period: the typed day if there is one, else 1 January 1996 (start) or
// 31 December 1997 (end) for the year "P", else the 1st, 11th or 21st by the third of the month.
// Raises VError when the text built from the fields is no date (see vp::dateFromText).
QDate getPeriodDate(const QString& year, const QString& month, const QString& third, const QString& day, bool end);

// The stored period fields and the per-tab controls that hold them.
struct PeriodControl {
    const char* field;
    vp::ControlName control;
};
extern const PeriodControl kEnteredPeriod[8];
extern const PeriodControl kDurationPeriod[4];

// What a tab's date and duration boxes show, read once: the texts of kEnteredPeriod's controls
// and (for a tab with durations) of kDurationPeriod's, in their order. The check and the save of
// an entry both go by it.
struct PeriodEntry {
    std::array<QString, 8> entered;
    std::array<QString, 4> durations;
};
PeriodEntry readPeriod(int tab, bool withDuration);

// gStartDate and gEndDate from the date fields of the tab shown, for OK's start-before-end
// check. Raises VError when either is no date (gEndDate is then left as it was).
void dateComparison();
// The same from an entry read.
void dateComparison(const PeriodEntry& entry);
// The one refusal of a start later than its end (OK, and an end click before the start click).
void refuseStartAfterEnd();
// OK's checks of an entry: both dates form a date and the start is not after the end. False when
// they refuse it, told once (a date that forms no date under `errTitle`); every path that stores
// an entry asks this first, so none stores what OK would refuse.
bool periodAccepted(const PeriodEntry& entry, const QString& errTitle);

// The save steps shared by every domain. Each field written is one step: a failing one is
// reported under `errTitle` (text kept in gErrMsg) and left unwritten, and the others go on.
//
// SYear, SMonth, SBy3rd, SDay, EYear, EMonth, Eby3rd, EDay as the entry holds them; with
// `withDuration` also DD, WW, MM, YY as the numeric values of its durations.
void writeEnteredPeriod(vp::Recordset& rs, const PeriodEntry& entry, bool withDuration, const QString& errTitle);
// Every column the two writes below fill: the entered fields (with `withDuration` also the
// durations) and the computed ones.
QStringList periodColumns(bool withDuration);
// SIndex, EIndex, cSDate and cEDate computed from the entry's date fields; a date that cannot be
// formed is reported and stored as Null. With `endReadAsStart` the end fields are read as start
// fields are (a one-cell period whose year "P" means before 1996 at both ends).
void writeComputedPeriod(vp::Recordset& rs, const PeriodEntry& entry, const QString& errTitle,
                         bool endReadAsStart = false);

} // namespace vs
