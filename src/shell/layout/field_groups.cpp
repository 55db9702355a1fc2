// The start, end and duration groups of the data-entry panels: a small titled box with a row of
// labelled fields. Tabs 0 to 5 stack label over field under a centred title; the health tab's
// flatter groups carry their title at the side.
#include "layout_parts.h"
#include "control_names.h"
#include "panel_fields.h"

// Tables laid out by hand, one row a control or text: kept as written.
// clang-format off
namespace vs::layout {

namespace {

struct GroupField {
    const char* label;
    int left;
    int width;
    Kind kind;
    vp::ControlName startName; // in the start group (and the duration group)
    vp::ControlName endName;   // in the end group
    int maxLength = 0;
    // A field the group stores with its period (the period's own dates are stored by the period
    // rule): its columns, and what the panel's clear puts back, a drop-down list holding no empty text.
    const char* startColumn = nullptr;
    const char* endColumn = nullptr;
    const char* cleared = "";
};

const GroupField kYear{"Year", 0, 495, Kind::MaskBox, ctl::txtYear, ctl::txtYear1, 4};
const GroupField kMonth{"Month", 0, 0, Kind::DropList, ctl::cboMonth, ctl::cboMonth1};
const GroupField kThird{"3rd of Month", 0, 0, Kind::DropList, ctl::cbo3rd, ctl::cbo3rd1};
const GroupField kDay{"Day", 0, 495, Kind::MaskBox, ctl::txtDay, ctl::txtDay1, 2};
const GroupField kMarker{"Marker", 3000, 510, Kind::DropList, ctl::cboSMarker, ctl::cboEMarker, 0, "SMarker", "EMarker", "X"};

GroupField at(GroupField f, int left, int width)
{
    f.left = left;
    f.width = width;
    return f;
}

// Tabs 0, 1, 4 and 5.
const std::vector<GroupField> kPlainDate = {at(kYear, 120, 495), at(kMonth, 600, 975), at(kThird, 1560, 1455),
                                            at(kDay, 3000, 495)};
// Tabs 2 and 3 squeeze in the household and job markers.
const std::vector<GroupField> kMarkedDate = {at(kYear, 120, 495), at(kMonth, 600, 855), at(kThird, 1440, 1095),
                                             at(kDay, 2520, 495), kMarker};
// Tab 6.
const std::vector<GroupField> kHealthDate = {at(kYear, 1080, 495), at(kMonth, 1560, 975), at(kThird, 2520, 1455),
                                             at(kDay, 3960, 495)};

const std::vector<GroupField> kDuration = {
    {"Day", 120, 495, Kind::MaskBox, ctl::txtDD, {}, 3},
    {"Week", 720, 495, Kind::MaskBox, ctl::txtWW, {}, 3},
    {"Month", 1320, 495, Kind::MaskBox, ctl::txtMM, {}, 3},
    {"Year", 1920, 495, Kind::MaskBox, ctl::txtYY, {}, 3},
};

struct GroupPlan {
    const char* box;
    QRect rect;
    const char* title;
    QRect titleRect;
    Align titleAlign;
    int labelTop;
    int fieldTop;
    const std::vector<GroupField>* fields;
    bool end;
};

constexpr int kFieldHeight = 315;

void group(SpecList& out, int tab, const QString& panel, const GroupPlan& g)
{
    out.box(g.box, tab, panel, g.rect);
    const QString box = vp::controlName(g.box, tab);
    out.caption(kFieldLabels, box, g.titleRect, g.title, g.titleAlign);
    for (const GroupField& f : *g.fields) {
        out.caption(kFieldLabels, box, {f.left, g.labelTop, f.width, 240}, f.label);
        ControlSpec& s = out.control(f.kind, (g.end ? f.endName : f.startName).name(), tab, box,
                                      {f.left, g.fieldTop, f.width, kFieldHeight});
        s.maxLength = f.maxLength;
    }
}

const std::vector<GroupField>& dateFields(int tab)
{
    if (tab == 6) return kHealthDate;
    return tab == 2 || tab == 3 ? kMarkedDate : kPlainDate;
}

void appendRefs(std::vector<ControlRef>& refs, const std::vector<GroupField>& fields, int tab, bool end)
{
    for (const GroupField& f : fields) refs.push_back({(end ? f.endName : f.startName).name(), tab});
}

} // namespace

void dateGroups(SpecList& out, int tab, const QString& panel)
{
    const auto& fields = dateFields(tab);
    if (tab == 6) {
        const QRect side{0, 240, 975, 255};
        group(out, tab, panel,
              {"picStart", {0, 0, 4935, 615}, "Starting Date:", side, Align::Left, 0, 240, &fields, false});
        group(out, tab, panel,
              {"picEnd", {4920, 0, 4815, 615}, "Ending Date:", side, Align::Left, 0, 240, &fields, true});
        return;
    }
    group(out, tab, panel,
          {"picStart", {0, 0, 3615, 855}, "Starting Time", {0, 0, 3615, 255}, Align::Centre, 240, 480, &fields, false});
    group(out, tab, panel,
          {"picEnd", {3600, 0, 3615, 855}, "Ending Time", {0, 0, 3615, 255}, Align::Centre, 240, 480, &fields, true});
}

void durationGroup(SpecList& out, int tab, const QString& panel)
{
    group(out, tab, panel,
          {"picDuration", {7200, 0, 2535, 855}, "Duration", {0, 0, 2535, 255}, Align::Centre, 240, 480, &kDuration,
           false});
}

std::vector<DomainField> dateGroupFields(int tab)
{
    std::vector<DomainField> stored;
    for (const GroupField& f : dateFields(tab)) {
        if (!f.startColumn) continue;
        for (bool end : {false, true}) {
            DomainField d(end ? f.endColumn : f.startColumn, end ? f.endName : f.startName, tab);
            d.cleared = f.cleared;
            stored.push_back(d);
        }
    }
    return stored;
}

std::vector<ControlRef> dateFocusOrder(int tab)
{
    std::vector<ControlRef> refs;
    if (tab == 6) {
        // The health panel's order runs from the end group back to the start group.
        for (bool end : {true, false})
            for (const GroupField* f : {&kThird, &kMonth, &kYear, &kDay})
                refs.push_back({(end ? f->endName : f->startName).name(), tab});
        return refs;
    }
    appendRefs(refs, dateFields(tab), tab, false);
    appendRefs(refs, dateFields(tab), tab, true);
    appendRefs(refs, kDuration, tab, false);
    return refs;
}

} // namespace vs::layout
// clang-format on
