/*
 * Turns the eight typed date fields of a period into cell indexes and dates, checks that the start
 * does not fall after the end, and writes both the typed texts and the computed values to a
 * recordset. kEnteredPeriod and kDurationPeriod pair each stored column with its control.
 * readPeriod reads them in table order, and startFields and endFields depend on the start's four
 * coming first. dateComparison leaves its dates in the shared gStartDate and gEndDate, which
 * periodAccepted compares right after. Each store goes through reportStep with the caller's error
 * title.
 */
#include "shell/marking/period_rule.h"

#include "shell/state/case_state.h"
#include "shell/marking/date_fields.h"
#include "shell/window/main_window.h"
#include "platform/action.h"
#include "platform/convert.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

// The four date fields of one end of a period.
struct EndFields {
    QString year, month, third, day;
};

// kEnteredPeriod lists the start's four fields, then the end's.
EndFields startFields(const PeriodEntry& e) { return {e.entered[0], e.entered[1], e.entered[2], e.entered[3]}; }
EndFields endFields(const PeriodEntry& e) { return {e.entered[4], e.entered[5], e.entered[6], e.entered[7]}; }

int cellIndex(const EndFields& e, bool end) { return getCellIndex(e.year, e.month, e.third, e.day, end); }
QDate periodDate(const EndFields& e, bool end) { return getPeriodDate(e.year, e.month, e.third, e.day, end); }

} // namespace

// Each half is ordered year, month, third, day, the order startFields, endFields and readPeriod
// rely on.
const PeriodControl kEnteredPeriod[8] = {
    {"SYear", ctl::txtYear},  {"SMonth", ctl::cboMonth},  {"SBy3rd", ctl::cbo3rd},  {"SDay", ctl::txtDay},
    {"EYear", ctl::txtYear1}, {"EMonth", ctl::cboMonth1}, {"Eby3rd", ctl::cbo3rd1}, {"EDay", ctl::txtDay1},
};
const PeriodControl kDurationPeriod[4] = {
    {"DD", ctl::txtDD}, {"WW", ctl::txtWW}, {"MM", ctl::txtMM}, {"YY", ctl::txtYY}};

int getCellIndex(const QString& year, const QString& month, const QString& third, const QString& day, bool end)
{
    // A month not in the list gives base 0, so the index can only be 0 to 2 plus the year part.
    // Example: "FEB", 1997, day "15" gives 4 + 36 + 1 = 41.
    const int m = int(monthItems().indexOf(month)); // exact and case-sensitive
    const int base = m < 0 ? 0 : 3 * m + 1;

    int yearPart = 0;
    if (vp::val(year) >= 1997) yearPart = 36;
    // "P" moves only an end into 1997; a start "P" stays in 1996.
    if (end && year == "P") yearPart = 36;

    int thirdPart = 0;
    // A typed day overrides the third list. A value that fits no branch, such as 0 or 10.5, stays
    // in the first third.
    if (!day.isEmpty()) {
        const double d = vp::val(day);
        if (d >= 1 && d <= 10)
            thirdPart = 0;
        else if (d >= 11 && d <= 20)
            thirdPart = 1;
        else if (d > 20)
            thirdPart = 2;
    } else if (third == "Middle") {
        thirdPart = 1;
    } else if (third == "Last") {
        thirdPart = 2;
    }
    return base + yearPart + thirdPart;
}

QDate getPeriodDate(const QString& year, const QString& month, const QString& third, const QString& day, bool end)
{
    // A typed day wins even over the year "P", which then fails as a date.
    if (year == "P" && day.isEmpty()) return end ? QDate(1997, 12, 31) : QDate(1996, 1, 1);
    // Any third other than "First" or "Middle", empty included, starts on day 21.
    const QString dayOfThird = third == "First" ? "1" : third == "Middle" ? "11" : "21";
    const QString d = day.isEmpty() ? dayOfThird : day;
    try {
        // For example "FEB 11, 1997"; trimming drops the leading blank when the month is empty.
        return vp::dateFromText((month + " " + d + ", " + year).trimmed());
    } catch (const vp::VError&) {
        // Told with the field and the text, not as a bare type mismatch.
        const QString shown = (d.trimmed() + " " + month + " " + year).simplified();
        throw vp::VError(vp::err::TypeMismatch,
                         QString("The %1 date %2 is not a date.").arg(end ? "end" : "start", shown), true);
    }
}

PeriodEntry readPeriod(int tab, bool withDuration)
{
    const vp::Form& f = ui();
    PeriodEntry e;
    // Texts are read into entered in kEnteredPeriod order, so entered[4] is always the end year.
    for (size_t i = 0; i < e.entered.size(); ++i) e.entered[i] = f.text(kEnteredPeriod[i].control, tab);
    if (withDuration)
        for (size_t i = 0; i < e.durations.size(); ++i) e.durations[i] = f.text(kDurationPeriod[i].control, tab);
    return e;
}

// Uses the tab shown and leaves the durations unread.
void dateComparison() { dateComparison(readPeriod(frmMain().SSTab1().tab(), false)); }

void dateComparison(const PeriodEntry& entry)
{
    cs().gStartDate = periodDate(startFields(entry), false);
    cs().gEndDate = periodDate(endFields(entry), true);
}

void refuseStartAfterEnd()
{
    vp::msgBox("You have made an invalid date entry.  The starting date cannot be greater than the ending date.",
               vp::MsgButtons::Ok, vp::MsgIcon::Information);
}

bool periodAccepted(const PeriodEntry& entry, const QString& errTitle)
{
    QString errText;
    // When a date cannot be formed, reportStep has already handled the error, and the order check
    // is skipped.
    if (!vp::reportStep(errTitle, errText, [&] { dateComparison(entry); })) return false;
    // Equal dates pass, so a period within one third is accepted.
    if (cs().gStartDate <= cs().gEndDate) return true;
    // One action, one message: a path that checks more than one entry tells only the first.
    if (vp::mayReport()) {
        refuseStartAfterEnd();
        vp::notePlainReport();
    }
    return false;
}

void writeEnteredPeriod(vp::Recordset& rs, const PeriodEntry& entry, bool withDuration, const QString& errTitle)
{
    // Each column is its own step, so one failed store does not stop the rest.
    for (size_t i = 0; i < entry.entered.size(); ++i)
        vp::reportStep(errTitle, cs().gErrMsg, [&] { rs.setField(kEnteredPeriod[i].field, entry.entered[i]); });
    if (!withDuration) return;
    for (size_t i = 0; i < entry.durations.size(); ++i)
        vp::reportStep(errTitle, cs().gErrMsg,
                       [&] { rs.setField(kDurationPeriod[i].field, vp::val(entry.durations[i])); });
}

QStringList periodColumns(bool withDuration)
{
    QStringList names;
    for (const PeriodControl& c : kEnteredPeriod) names << c.field;
    if (withDuration)
        for (const PeriodControl& c : kDurationPeriod) names << c.field;
    // The computed columns come last, the four that writeComputedPeriod stores.
    return names + QStringList{"SIndex", "EIndex", "cSDate", "cEDate"};
}

void writeComputedPeriod(vp::Recordset& rs, const PeriodEntry& entry, const QString& errTitle, bool endReadAsStart)
{
    QString& err = cs().gErrMsg;
    // With endReadAsStart the end fields get the start rules: a year "P" adds no 36 to the index
    // and stands for 1 Jan 1996.
    const bool end = !endReadAsStart;
    const EndFields start = startFields(entry);
    const EndFields finish = endFields(entry);
    vp::reportStep(errTitle, err, [&] { rs.setField("SIndex", cellIndex(start, false)); });
    vp::reportStep(errTitle, err, [&] { rs.setField("EIndex", cellIndex(finish, end)); });
    // A date that cannot be formed is reported and stored as none: an edited row never keeps the
    // date of fields it no longer has.
    if (!vp::reportStep(errTitle, err, [&] { rs.setField("cSDate", periodDate(start, false)); }))
        vp::reportStep(errTitle, err, [&] { rs.setField("cSDate", QVariant()); });
    if (!vp::reportStep(errTitle, err, [&] { rs.setField("cEDate", periodDate(finish, end)); }))
        vp::reportStep(errTitle, err, [&] { rs.setField("cEDate", QVariant()); });
}

} // namespace vs
