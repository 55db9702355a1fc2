#include "interview_record.h"

#include "shell/window/main_window.h"
#include "shell/records/record_open.h"
#include "shell/window/window_parts.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace vs {

namespace {

const vp::ControlName kIWBoxes[] = {ctl::txtID,      ctl::txtIWName,   ctl::txtIWDate,
                                    ctl::txtIWSTime, ctl::txtLanETime, ctl::txtIWETime};

// What the interview record keeps for the window.
struct Boxes {
    // The boxes as the case's row filled them, and whether what they hold is still to be stored
    // because the store refused it. Only boxes whose text differs from what they showed are
    // written back, so that a value another program stored meanwhile is not overwritten by a box
    // nobody touched.
    QStringList shown;
    bool unsaved = false;
    // The date and start-time boxes show the current date and time when the row holds none; that
    // is stored on leaving the tab unless the row has one by then.
    bool dateDefaulted = false;
    bool startDefaulted = false;
    // The boxes were filled from the case's row; when the store refused that, they are empty, and
    // storing them whole would write empty details over the stored ones.
    bool loaded = false;
};

Boxes& kept() { return windowPart<Boxes>(); }

int indexOfBox(const vp::ControlName& box)
{
    for (int i = 0; i < int(std::size(kIWBoxes)); ++i)
        if (kIWBoxes[i] == box) return i;
    return -1;
}

QStringList boxTexts()
{
    QStringList texts;
    for (const vp::ControlName& box : kIWBoxes) texts << ui().text(box);
    return texts;
}

// A Null part of a name or address counts as "".
QString part(vp::Recordset& rs, const char* field)
{
    const QVariant v = rs.field(field);
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

bool blank(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().isEmpty(); }

QDate readDate(const QString& text)
{
    for (const char* f : {"M/d/yyyy", "yyyy-MM-dd", "M-d-yyyy"}) {
        const QDate d = QDate::fromString(text.section(' ', 0, 0), f);
        if (d.isValid()) return d;
    }
    return {};
}

// "2:05 PM", "02:05:09 pm", "2 pm", "14:05", "2:5pm": hours, optional minutes and seconds, and an
// optional morning or afternoon marker.
QTime readTime(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{1,2})(?::(\d{1,2}))?(?::(\d{1,2}))?\s*(?:([AaPp])\.?\s*[Mm]\.?)?\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) {
        // A general date and time ("5/12/1998 2:05:09 PM") gives its time.
        const int blankAt = text.trimmed().indexOf(' ');
        if (blankAt > 0 && readDate(text.trimmed()).isValid()) return readTime(text.trimmed().mid(blankAt + 1));
        return {};
    }
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString marker = m.captured(4).toUpper();
    if (!marker.isEmpty()) {
        if (hour < 1 || hour > 12) return {};
        hour = hour % 12 + (marker == "P" ? 12 : 0);
    } else if (m.captured(2).isEmpty()) {
        return {}; // a bare number is no time
    }
    return QTime(hour, minute, second);
}

// Formatting a box's text as the record stores it: "" stays "", a text that reads as a date or
// time is formatted, anything else is kept as typed.
QString asShortDate(const QString& text)
{
    const QString t = text.trimmed();
    const QDate d = readDate(t);
    // Only a date, or a date and its time, is formatted: a date followed by other words is kept
    // as typed, not cut to the date.
    const QString rest = t.section(' ', 1);
    const bool dateOnly = rest.isEmpty() || readTime(rest).isValid();
    return d.isValid() && dateOnly ? vp::formatShortDate(d) : text;
}

QString asTime(const QString& text)
{
    if (text.isEmpty()) return text;
    const QTime t = readTime(text);
    return t.isValid() ? vp::formatTimeAmPm(t) : text;
}

} // namespace

void dispRespInfo()
{
    CaseState& s = cs();
    if (s.gSampleID.isEmpty()) return;
    vp::Recordset* rs = s.gRsResp.get();
    bool found = false;
    vp::skipStep([&] {
        rs->findFirst("SampleID", s.gSampleID);
        found = !rs->noMatch();
    });
    if (!found) return;
    vp::skipStep([&] { ui().setText(ctl::txtSampleID, fieldText(rs->field("SampleID"))); });
    // Empty parts show as empty text: nothing of the previous case stays on screen.
    vp::skipStep([&] { ui().setText(ctl::txtName, (part(*rs, "FName") + " " + part(*rs, "LName")).trimmed()); });
    vp::skipStep([&] { ui().setText(ctl::txtAddress, part(*rs, "Address"), 0); });
    vp::skipStep([&] {
        ui().setText(ctl::txtAddress,
                     (part(*rs, "City") + ", " + part(*rs, "State") + " " + part(*rs, "Zip")).trimmed(), 1);
    });
}

void clrIWInfo()
{
    for (const vp::ControlName& box : kIWBoxes) ui().setText(box, QString());
    kept().shown = boxTexts();
    kept().unsaved = false;
    kept().loaded = false;
    kept().dateDefaulted = kept().startDefaulted = false;
}

bool iwUnsaved() { return kept().unsaved; }

bool iwTyped() { return !kept().shown.isEmpty() && boxTexts() != kept().shown; }

void dispIWInfo()
{
    if (ui().text(ctl::txtSampleID).isEmpty()) return;
    CaseState& s = cs();
    if (!vp::skipStep([&] { s.gRsResp = vp::Recordset::open(db(), caseRows("tblRespondent")); })) return;
    vp::Recordset& rs = *s.gRsResp;
    const QDateTime now = vp::clock().now();
    vp::skipStep([&] { ui().setText(ctl::txtID, fieldText(rs.field("IWID"))); });
    vp::skipStep([&] { ui().setText(ctl::txtIWName, fieldText(rs.field("IWName"))); });
    vp::skipStep([&] {
        const QVariant d = rs.field("IWDate");
        kept().dateDefaulted = blank(d);
        ui().setText(ctl::txtIWDate, blank(d) ? vp::formatShortDate(now.date()) : d.toString());
    });
    vp::skipStep([&] {
        const QVariant t = rs.field("STime");
        kept().startDefaulted = blank(t);
        ui().setText(ctl::txtIWSTime, blank(t) ? vp::formatTimeAmPm(now.time()) : t.toString());
    });
    vp::skipStep([&] { ui().setText(ctl::txtLanETime, fieldText(rs.field("LanETime"))); });
    vp::skipStep([&] { ui().setText(ctl::txtIWETime, fieldText(rs.field("ETime"))); });
    kept().shown = boxTexts();
    kept().loaded = true;
}

void savIWInfo()
{
    CaseState& s = cs();
    // With no case open there is nothing to store.
    if (s.gSampleID.isEmpty()) return;
    const QStringList texts = boxTexts();
    const bool typed = texts != kept().shown;
    // A file open for viewing is not written when nothing was typed into the boxes.
    if (db().isReadOnly() && !typed) {
        kept().unsaved = false;
        return;
    }
    // Until the row is stored, what the boxes hold is kept on screen (see the landmark tab's entry).
    kept().unsaved = true;
    s.gRsResp = vp::Recordset::open(db(), caseRows("tblRespondent"));
    vp::Recordset& rs = *s.gRsResp;
    if (rs.recordCount() == 0) {
        // The program never adds a respondent: details typed for a case another program deleted
        // have nowhere to go, and the interviewer is told so once.
        kept().unsaved = false;
        kept().shown = texts;
        if (!typed) return;
        throw vp::VError(vp::err::RecordDeleted,
                         "The case " + s.gSampleID + " is no longer in the case file " + db().path() +
                             ": another program deleted it while it was open, so the interviewer's details typed "
                             "for it cannot be stored.",
                         true);
    }
    rs.edit();
    auto changed = [&](const vp::ControlName& box) { return ui().text(box) != kept().shown.value(indexOfBox(box)); };
    // A box showing the current time in place of nothing stored fills the row only while it
    // still holds nothing.
    auto stillBlank = [&](const char* field) { return blank(rs.field(field)); };
    std::vector<vp::ControlName> written;
    auto write = [&](const char* field, const vp::ControlName& box, const QString& value) {
        rs.setField(field, value);
        written.push_back(box);
    };
    if (changed(ctl::txtID)) write("IWID", ctl::txtID, ui().text(ctl::txtID));
    if (changed(ctl::txtIWName)) write("IWName", ctl::txtIWName, ui().text(ctl::txtIWName));
    if (changed(ctl::txtIWDate) || (kept().dateDefaulted && stillBlank("IWDate")))
        write("IWDate", ctl::txtIWDate, asShortDate(ui().text(ctl::txtIWDate)));
    if (changed(ctl::txtIWSTime) || (kept().startDefaulted && stillBlank("STime")))
        write("STime", ctl::txtIWSTime, asTime(ui().text(ctl::txtIWSTime)));
    if (changed(ctl::txtIWETime)) write("ETime", ctl::txtIWETime, asTime(ui().text(ctl::txtIWETime)));
    // The landmark section's end is the time the tab is first left with the box empty.
    const QString lanEnd = ui().text(ctl::txtLanETime);
    if (changed(ctl::txtLanETime) || (kept().loaded && lanEnd.isEmpty() && stillBlank("LanETime")))
        write("LanETime", ctl::txtLanETime,
              lanEnd.isEmpty() ? vp::formatTimeAmPm(vp::clock().now().time()) : asTime(lanEnd));
    const struct {
        vp::ControlName box;
        const char* field;
    } shownAsStored[] = {{ctl::txtIWDate, "IWDate"},
                         {ctl::txtIWSTime, "STime"},
                         {ctl::txtIWETime, "ETime"},
                         {ctl::txtLanETime, "LanETime"}};
    QStringList stored;
    for (const auto& b : shownAsStored) stored << rs.field(b.field).toString();
    try {
        rs.update();
    } catch (...) {
        // A refused update is reported once by the caller; nothing stays pending, and the boxes
        // keep what was typed for the next try.
        rs.cancelUpdate();
        throw;
    }
    // What was written shows as it is stored, as it will when the case is opened again.
    for (int i = 0; i < 4; ++i)
        if (std::ranges::find(written, shownAsStored[i].box) != written.end())
            ui().setText(shownAsStored[i].box, stored.at(i));
    kept().unsaved = false;
    kept().dateDefaulted = kept().startDefaulted = false;
    kept().shown = boxTexts();
}

} // namespace vs
