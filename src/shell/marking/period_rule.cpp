#include "shell/marking/period_rule.h"

#include "shell/state/case_state.h"
#include "shell/marking/date_fields.h"
#include "shell/window/main_window.h"
#include "platform/action.h"
#include "platform/convert.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"

namespace vs {

namespace {

// The four date fields of one end of a period on tab `tab`, as their controls hold them.
struct EndFields {
    QString year, month, third, day;
};

EndFields startFields(int tab)
{
    const vp::Form& f = ui();
    return {f.text("txtYear", tab), f.text("cboMonth", tab), f.text("cbo3rd", tab), f.text("txtDay", tab)};
}

EndFields endFields(int tab)
{
    const vp::Form& f = ui();
    return {f.text("txtYear1", tab), f.text("cboMonth1", tab), f.text("cbo3rd1", tab), f.text("txtDay1", tab)};
}

int cellIndex(const EndFields& e, bool end) { return getCellIndex(e.year, e.month, e.third, e.day, end); }
QDate periodDate(const EndFields& e, bool end) { return getPeriodDate(e.year, e.month, e.third, e.day, end); }

} // namespace

const PeriodControl kEnteredPeriod[8] = {
    {"SYear", "txtYear"},  {"SMonth", "cboMonth"},  {"SBy3rd", "cbo3rd"},  {"SDay", "txtDay"},
    {"EYear", "txtYear1"}, {"EMonth", "cboMonth1"}, {"Eby3rd", "cbo3rd1"}, {"EDay", "txtDay1"},
};
const PeriodControl kDurationPeriod[4] = {{"DD", "txtDD"}, {"WW", "txtWW"}, {"MM", "txtMM"}, {"YY", "txtYY"}};

int getCellIndex(const QString& year, const QString& month, const QString& third, const QString& day, bool end)
{
    const int m = int(monthItems().indexOf(month)); // exact and case-sensitive
    const int base = m < 0 ? 0 : 3 * m + 1;

    int yearPart = 0;
    if (vp::val(year) >= 1997) yearPart = 36;
    if (end && year == "P") yearPart = 36;

    int thirdPart = 0;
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
    const QString dayOfThird = third == "First" ? "1" : third == "Middle" ? "11" : "21";
    const QString d = day.isEmpty() ? dayOfThird : day;
    try {
        return vp::dateFromText((month + " " + d + ", " + year).trimmed());
    } catch (const vp::VError&) {
        // Told with the field and the text, not as a bare type mismatch.
        const QString shown = (d.trimmed() + " " + month + " " + year).simplified();
        throw vp::VError(vp::err::TypeMismatch,
                         QString("The %1 date %2 is not a date.").arg(end ? "end" : "start", shown), true);
    }
}

void dateComparison() { dateComparison(frmMain().SSTab1().tab()); }

void dateComparison(int tab)
{
    cs().gStartDate = periodDate(startFields(tab), false);
    cs().gEndDate = periodDate(endFields(tab), true);
}

void refuseStartAfterEnd()
{
    vp::msgBox("You have made an invalid date entry.  The starting date cannot be greater than the ending date.",
               vp::MsgButtons::Ok, vp::MsgIcon::Information);
}

bool periodAccepted(int tab, const QString& errTitle)
{
    QString errText;
    if (!vp::reportStep(errTitle, errText, [tab] { dateComparison(tab); })) return false;
    if (cs().gStartDate <= cs().gEndDate) return true;
    // One action, one message: a path that checks more than one entry tells only the first.
    if (vp::mayReport()) {
        refuseStartAfterEnd();
        vp::notePlainReport();
    }
    return false;
}

void writeEnteredPeriod(vp::Recordset& rs, int tab, bool withDuration, const QString& errTitle)
{
    for (const PeriodControl& c : kEnteredPeriod)
        vp::reportStep(errTitle, cs().gErrMsg, [&] { rs.setField(c.field, ui().text(c.control, tab)); });
    if (!withDuration) return;
    for (const PeriodControl& c : kDurationPeriod)
        vp::reportStep(errTitle, cs().gErrMsg, [&] { rs.setField(c.field, vp::val(ui().text(c.control, tab))); });
}

QStringList periodColumns(bool withDuration)
{
    QStringList names;
    for (const PeriodControl& c : kEnteredPeriod) names << c.field;
    if (withDuration)
        for (const PeriodControl& c : kDurationPeriod) names << c.field;
    return names + QStringList{"SIndex", "EIndex", "cSDate", "cEDate"};
}

void writeComputedPeriod(vp::Recordset& rs, int tab, const QString& errTitle, bool endReadAsStart)
{
    QString& err = cs().gErrMsg;
    const bool end = !endReadAsStart;
    vp::reportStep(errTitle, err, [&] { rs.setField("SIndex", cellIndex(startFields(tab), false)); });
    vp::reportStep(errTitle, err, [&] { rs.setField("EIndex", cellIndex(endFields(tab), end)); });
    // A date that cannot be formed is reported and stored as none: an edited row never keeps the
    // date of fields it no longer has.
    if (!vp::reportStep(errTitle, err, [&] { rs.setField("cSDate", periodDate(startFields(tab), false)); }))
        vp::reportStep(errTitle, err, [&] { rs.setField("cSDate", QVariant()); });
    if (!vp::reportStep(errTitle, err, [&] { rs.setField("cEDate", periodDate(endFields(tab), end)); }))
        vp::reportStep(errTitle, err, [&] { rs.setField("cEDate", QVariant()); });
}

} // namespace vs
