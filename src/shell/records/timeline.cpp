#include "shell/records/timeline.h"

#include "shell/records/window_life.h"
#include "platform/action.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"

#include <QSet>

#include <algorithm>

namespace vs {

namespace {

const QString kOffCalendar = QStringLiteral("a start or end that is not a calendar cell");

UndrawnReport& undrawn() { return windowLife().undrawn; }

QString describe(const Undrawn& u)
{
    const qsizetype n = u.rows.size();
    QString line = u.table + ": ";
    if (u.wrong == kOffCalendar)
        line += n == 1 ? "1 row has " + u.wrong + " and is not drawn"
                       : QString::number(n) + " rows have " + u.wrong + " and are not drawn";
    else
        line += (n == 1 ? QStringLiteral("1 row cannot be drawn") : QString::number(n) + " rows cannot be drawn") +
            " (" + u.wrong + ")";
    QStringList shown = u.rows.mid(0, 5);
    if (n > 5) shown << "…";
    return line + ": " + shown.join("; ") + ".";
}

void tellUndrawn()
{
    UndrawnReport& r = undrawn();
    if (r.pending.empty()) return;
    // After a plain message of the same action nothing more is shown; the rows are told of at
    // the next draw.
    if (vp::mayReport()) {
        QStringList lines;
        for (const Undrawn& u : r.pending) {
            lines << describe(u);
            r.reported.insert(u.table);
        }
        vp::notePlainReport();
        vp::msgBox(lines.join("\n"), vp::MsgButtons::Ok, vp::MsgIcon::Exclamation, r.title);
    }
    r.pending.clear();
    r.title.clear();
}

void gather(const QString& title, const std::vector<Undrawn>& found)
{
    UndrawnReport& r = undrawn();
    for (const Undrawn& u : found) {
        if (r.reported.contains(u.table)) continue;
        auto same = std::find_if(r.pending.begin(), r.pending.end(),
                                 [&](const Undrawn& p) { return p.table == u.table && p.wrong == u.wrong; });
        // A table drawn twice in one action (a save's redraw and a cue row) counts its rows once.
        if (same == r.pending.end()) r.pending.push_back(u);
        if (r.title.isEmpty()) r.title = title;
    }
    static const bool hooked = [] {
        vp::setActionEndHook(tellUndrawn);
        return true;
    }();
    (void)hooked;
    if (!vp::inUserAction()) tellUndrawn();
}

} // namespace

QString storedValueText(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QStringLiteral("empty");
    if (v.typeId() == QMetaType::QByteArray) return QStringLiteral("binary data");
    const QString t = v.toString();
    return t.isEmpty() ? QStringLiteral("empty") : t.left(20);
}

void UndrawnRows::add(const QString& wrong, const QString& row)
{
    auto it = std::find_if(found_.begin(), found_.end(), [&](const auto& f) { return f.first == wrong; });
    if (it == found_.end())
        found_.emplace_back(wrong, QStringList{row});
    else
        it->second << row;
}

void UndrawnRows::tell() const
{
    if (found_.empty()) return;
    std::vector<Undrawn> found;
    for (const auto& [wrong, rows] : found_) found.push_back({table_, wrong, rows});
    gather(title_, found);
}

void forgetUndrawnReports()
{
    undrawn().reported.clear();
    undrawn().pending.clear();
    undrawn().title.clear();
}

void drawCaseRows(RecordsetSlot& slot, const vp::Query& q, const QString& errTitle,
                  const std::function<void()>& clearRows,
                  const std::function<void(vp::Recordset&, const StoredPeriod&)>& drawOne)
{
    QString& errText = cs().gErrMsg;
    // A query the store refuses leaves the rows as they were drawn (and a pending row in its
    // slot) rather than showing an empty calendar.
    // Rows still as stored since the slot was opened (a tab entered again) are not read again.
    const bool reuse = slot && slot->sameAsReopened(q);
    if (!reuse && !vp::reportStep(errTitle, errText, [&] { slot = vp::Recordset::open(db(), q); })) return;
    vp::reportStep(errTitle, errText, clearRows);
    if (!slot || slot->recordCount() == 0) return;
    vp::Recordset& rs = *slot;
    rs.moveLast();
    rs.moveFirst();
    UndrawnRows undrawnRows(q.table, errTitle);
    auto note = [&](const QString& wrong, const QString& row) { undrawnRows.add(wrong, row); };
    for (; !rs.eof(); rs.moveNext()) {
        StoredPeriod p;
        // What a skipped row is told as is made from its stored indexes only when it is skipped.
        QVariant startValue, endValue;
        bool valuesRead = false;
        bool readable = true;
        try {
            startValue = rs.field(QStringLiteral("SIndex"));
            endValue = rs.field(QStringLiteral("EIndex"));
            valuesRead = true;
            p.start = storedIndex(startValue);
            p.end = storedIndex(endValue);
        } catch (const vp::VError& e) {
            // The file itself (a column gone) is told as such, once; no row can be drawn then.
            if (e.plain()) return vp::reportError(errTitle, errText, e);
            readable = false;
        } catch (const std::exception&) {
            readable = false;
        }
        auto rowText = [&] {
            return valuesRead ? "start " + storedValueText(startValue) + ", end " + storedValueText(endValue)
                              : QString();
        };
        if (!readable) {
            note(kOffCalendar, rowText());
            continue;
        }
        p.key = QString::number(p.end);
        p.span = spanOf(p.start, p.end);
        if (p.span.empty() && !p.startOnCalendar()) {
            note(kOffCalendar, rowText());
            continue;
        }
        try {
            p.rowId = rs.currentRowId();
            drawOne(rs, p);
        } catch (const vp::VError& e) {
            // The store's refusal is told as such; a row that cannot be shown is gathered.
            if (e.plain())
                vp::reportError(errTitle, errText, e);
            else
                note(e.description(), rowText());
        } catch (const std::exception& e) {
            note(QString::fromUtf8(e.what()), rowText());
        }
    }
    undrawnRows.tell();
}

} // namespace vs
