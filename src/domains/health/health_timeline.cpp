#include "health_timeline.h"

#include "shell/window/main_window.h"
#include "shell/drawing/cell_drawing.h"
#include "shell/records/timeline.h"
#include "platform/report.h"

namespace vs {

namespace {

// The better-or-worse answer once given, else the event's letter. On the event rows only a
// symptom shows its answer; on the cue rows every event does.
QString eventCaption(const vp::Recordset& rs, bool answerOfAnyType)
{
    const QString type = rs.field("Type").toString();
    const QVariant answer = rs.field("Better-Worst");
    if ((answerOfAnyType || type == "S") && answer.isValid() && !answer.isNull()) return answer.toString();
    return type;
}

QString namedRow(const char* what, const QVariant& value, const vp::Recordset& rs)
{
    return QString(what) + " " + storedValueText(value) + ", start " + storedValueText(rs.field("SIndex")) + ", end " +
        storedValueText(rs.field("EIndex"));
}

} // namespace

const HealthEvent* eventOfType(const QString& type)
{
    for (const HealthEvent& e : kHealthEvents)
        if (type == e.type) return &e;
    return nullptr;
}

CueRows healthCueRows()
{
    static constexpr vp::Control<vp::CellRow> rows[] = {ctl::lblHlthPre1, ctl::lblHlthPre2, ctl::lblHlthPre3,
                                                        ctl::lblHlthPre4};
    return rows;
}

std::optional<vp::Colour> conditionColour(const QString& diagnose)
{
    if (diagnose == "HBP") return CellColour::HBPCyan;
    if (diagnose == "HBS") return CellColour::HBSMagenta;
    if (diagnose == "CAN") return CellColour::CANLightBlue;
    if (diagnose == "CLD") return CellColour::CLDLightGreen;
    return std::nullopt;
}

namespace {
vp::Query conditionEvents(const QString& diagnose)
{
    return {"tblHealth", "SampleID=? AND Diagnose=?", {cs().gSampleID, diagnose}, {}};
}
} // namespace

void readConditionEvents(const QString& diagnose)
{
    RecordsetSlot& slot = cs().gRsHlth;
    if (slot && slot->sameAsReopened(conditionEvents(diagnose))) return;
    slot = vp::Recordset::open(db(), conditionEvents(diagnose));
}

void dispHlthTimeLine()
{
    const CaseState& s = cs();
    const QString title = "Error-dispHlthTimeLine!";
    const std::optional<vp::Colour> colour = conditionColour(s.gHlthDiag);
    drawCaseRows(cs().gRsHlth, conditionEvents(s.gHlthDiag), title, clrHlthTimeLine,
                 [&](vp::Recordset& rs, const StoredPeriod& p) {
                     // An event of an unknown type is told by the cue rows' walk, which sees every
                     // condition's events.
                     const HealthEvent* event = eventOfType(rs.field("Type").toString());
                     if (!colour || !event || p.span.empty()) return;
                     vp::CellRow& row = *ui().row(event->row);
                     drawSavedPeriod(row, p.span, p.key, p.rowId, PeriodPaint{*colour, true});
                     // The caption shows in black over the condition's colour.
                     const QString caption = eventCaption(rs, false);
                     for (int c = p.span.first; c <= p.span.last; ++c) {
                         row.setCaption(c, caption);
                         row.setFore(c, CellColour::TextBlack);
                     }
                 });
    // The cue rows follow every drawing, also of a condition without events.
    vp::reportStep(title, cs().gErrMsg, dispHlthPreview);
}

void clrHlthTimeLine()
{
    for (const HealthEvent& e : kHealthEvents) clearBarRow(*ui().row(e.row));
}

void dispHlthPreview()
{
    // A refused read leaves the cue rows as they were drawn.
    auto rs = vp::Recordset::open(db(), caseRows("tblHealth"));
    hideCueRows(healthCueRows());
    // Events no condition tab or no row can show are told, as other rows that cannot be drawn.
    UndrawnRows undrawn("tblHealth", "Error-dispHlthTimeLine!");
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QVariant diagnose = rs->field("Diagnose");
        const std::optional<vp::Colour> colour = conditionColour(diagnose.toString());
        if (!colour) {
            undrawn.add("a condition other than HBP, HBS, CAN or CLD", namedRow("condition", diagnose, *rs));
            continue;
        }
        const QVariant type = rs->field("Type");
        if (!eventOfType(type.toString())) {
            undrawn.add("an event type other than S, M, H, V or O", namedRow("type", type, *rs));
            continue;
        }
        int start = 0;
        // An event whose start lies off the calendar has no cue cell (the drawing of its
        // condition's rows tells of it).
        if (!vp::skipStep([&] { start = storedIndex(rs->field("SIndex")); })) continue;
        if (start < 1 || start > vp::kCells) continue;
        // Symptoms on the first two rows, the other events on the last two; a second event starting
        // in the same cell goes one row down, a third overwrites the second.
        const bool symptom = type.toString() == "S";
        const vp::Control<vp::CellRow>& first = healthCueRows()[symptom ? 0 : 2];
        const vp::Control<vp::CellRow>& second = healthCueRows()[symptom ? 1 : 3];
        const vp::Control<vp::CellRow>& target = ui().row(first)->cell(start).visible ? second : first;
        showCueCell({&target, 1}, start, eventCaption(*rs, true));
        ui().row(target)->setBack(start, *colour);
    }
    undrawn.tell();
}

} // namespace vs
