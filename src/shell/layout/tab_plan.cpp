// The bottom of tabs 0 to 5, which all share one plan: the data-entry panel (element 2 of the
// tab's panel array) with the date groups, the domain's field box and the button column, and in
// the same rectangle over it the button bar (element 1). Only the table below differs by tab.
#include "layout_parts.h"
#include "panel_fields.h"
#include "time_away_kinds.h"

#include "platform/error.h"

#include <algorithm>
#include <cstdlib>

// Tables laid out by hand, one row a control or text: kept as written.
// clang-format off
namespace vs::layout {

namespace {

// One field of a panel: its label, its control, and the column it stores with how its text
// is read (the texts go in exactly as typed unless `stored` says otherwise).
struct PanelField {
    // Only the first four members must be given. A row that leaves out the column stores nothing,
    // and panelFields skips it.
    const char* label;
    Kind kind;
    vp::ControlName name;
    int index;
    QRect rect;
    int maxLength = 0;
    const char* column = nullptr;
    FieldKind stored = FieldKind::Text;
};

// One plan per tab from 0 to 5. planOf finds a plan by its tab member, not by its position in
// kPlans.
struct DomainPlan {
    int tab;
    const char* panel;
    int fieldBox; // element of Picture1
    int fieldBoxHeight;
    std::vector<PanelField> fields;
    int buttonColumn; // element of Picture1
    int buttonColumnHeight;
    const char* question;
    const char* newCaption;
    // The New button lies 480 below the question button. Tabs 4 and 5 start both 120 lower, at
    // 360.
    int questionTop; // New sits 480 lower
};

const DomainPlan kPlans[] = {
    {0, "picLan", 10, 1455,
     {
      {"Event Description", Kind::TextBox, ctl::txtLan, 0, {1440, 120, 8175, 315}, 0, "Event"},
      {"Data Enterer Note", Kind::TextBox, ctl::txtLan, 1, {1440, 480, 8175, 555}, 0, "Note"},
     },
     11, 2295, "Landmark Questions", "New Landmark Event", 240},
    {1, "picRes", 12, 1335,
     {
      {"Address", Kind::TextBox, ctl::txtRes, 0, {1440, 120, 3015, 315}, 30, "Address"},
      {"City", Kind::TextBox, ctl::txtRes, 1, {4920, 120, 1815, 315}, 20, "City"},
      {"State", Kind::TextBox, ctl::txtRes, 2, {7320, 120, 495, 315}, 2, "State"},
      {"Zip-Code", Kind::TextBox, ctl::txtRes, 3, {8640, 120, 975, 315}, 10, "Zip"},
      {"Data Enterer Note", Kind::MemoBox, ctl::txtRes, 4, {1440, 480, 8175, 615}, 255, "Note"},
     },
     13, 2175, "&Residence Questions", "&New Address", 240},
    {2, "picHH", 14, 1455,
     {
      {"First Name", Kind::TextBox, ctl::txtHH, 0, {1440, 120, 2055, 315}, 0, "FName"},
      {"Last Name", Kind::TextBox, ctl::txtHH, 1, {4440, 120, 2655, 315}, 0, "LName"},
      {"1996 Age", Kind::TextBox, ctl::txtHH, 2, {7920, 120, 495, 315}, 3, "Age", FieldKind::LeadingNumber},
      {"Cur Age", Kind::TextBox, ctl::txtHH, 3, {9120, 120, 495, 315}, 3, "CurAge", FieldKind::LeadingNumber},
      {"Data Enterer Note", Kind::TextBox, ctl::txtHH, 4, {1440, 480, 8175, 615}, 0, "Note"},
     },
     15, 2295, "Household Composition Questions", "&New Household Members", 240},
    {3, "picEmp", 16, 1575,
     {
      {"Employer", Kind::TextBox, ctl::txtEmp, 0, {1440, 50, 3135, 315}, 0, "Employer"},
      {"Occupation", Kind::TextBox, ctl::txtEmp, 1, {5640, 50, 3975, 315}, 0, "Occupation"},
      {"Pay Type", Kind::EditCombo, ctl::cboEmp, 0, {1440, 390, 1095, 315}, 0, "PayType"},
      {"Pay Rate", Kind::TextBox, ctl::txtEmp, 2, {3600, 390, 975, 315}, 0, "PayRate", FieldKind::Number},
      {"Rate Per", Kind::EditCombo, ctl::cboEmp, 1, {5640, 360, 975, 315}, 0, "RatePer"},
      {"Hours", Kind::TextBox, ctl::txtEmp, 3, {7200, 390, 615, 315}, 0, "Hours", FieldKind::Number},
      {"Hours Per", Kind::EditCombo, ctl::cboEmp, 2, {8640, 390, 975, 315}, 0, "HoursPer"},
      {"Data Enterer Note", Kind::MemoBox, ctl::txtEmp, 4, {1440, 720, 8175, 435}, 255, "Note"},
     },
     17, 2415, "Employment Questions", "&New Job", 240},
    {4, "picUnemp", 18, 1335,
     {
      {"Data Enterer Note", Kind::MemoBox, ctl::txtUnemp, -1, {1440, 240, 8175, 675}, 255, "Note"},
     },
     19, 2175, "No Employer Questions", "&New Unemployment", 360},
    {5, "picTA", 20, 1455,
     {
      {"Data Enterer Note", Kind::MemoBox, ctl::txtTA, -1, {1440, 240, 8175, 675}, 255, "Note"},
     },
     21, 2295, "Time Away Questions", "&New Time Away", 360},
};

// The type lists of tabs 4 and 5 (ListBox1 element = tab − 4), hidden until New.
struct TypeList {
    int tab;
    QRect rect;
    QStringList items;
};

// The time-away type list is built from kTimeAwayKinds, so its items follow the same order as the
// calendar rows.
QStringList timeAwayItems()
{
    QStringList items;
    for (const TimeAwayKind& k : kTimeAwayKinds) items << k.listItem;
    return items;
}

const TypeList kTypeLists[] = {
    {4, {390, 6240, 2775, 450}, {"Unemployed and Looking", "Unemployed and Not Looking"}},
    {5, {390, 5640, 2775, 1035}, timeAwayItems()},
};

// The data-entry panel (element 2) and its button bar (element 1) share this rectangle, so the bar
// covers the panel exactly.
const QRect kPanelRect{120, 5880, 11775, 2055};
const QString kNotice = "Vestorin calendar interview";

// Only tabs 0 to 5 have a plan. Any other tab, the health tab 6 included, throws
// SubscriptOutOfRange, so domainPanels and domainFocusOrder must not be called for it.
const DomainPlan& planOf(int tab)
{
    for (const DomainPlan& p : kPlans)
        if (p.tab == tab) return p;
    throw vp::VError(vp::err::SubscriptOutOfRange, "No domain panel on tab " + QString::number(tab));
}

// A field's label fills the gap left of it, up to the field before it on the same line.
QRect labelRectFor(const DomainPlan& plan, const PanelField& field)
{
    // 60 is the left margin a label starts from when no earlier field shares its line.
    int left = 60;
    for (const PanelField& f : plan.fields) {
        // Only fields before this one in the plan count, found by address, so the field must be an
        // element of plan.fields.
        if (&f == &field) break;
        // Tops within 150 count as one line. On tab 3, Rate Per at 360 shares the line of the
        // fields at 390.
        const bool sameLine = std::abs(f.rect.top() - field.rect.top()) < 150;
        // QRect::right() is left + width − 1, so adding 1 reaches the field's end and 45 leaves a
        // gap.
        if (sameLine) left = std::max(left, f.rect.right() + 1 + 45);
    }
    // Tab 1's Address at {1440, 120, 3015, 315} is first on its line: left stays 60 and the height
    // is 315. A 615 high note gets 480.
    const int height = left == 60 ? std::clamp(field.rect.height(), 255, 480) : 255; // first column may wrap
    // Tab 1's City at 4920 follows Address, whose right is 4454. Its label starts at 4500 and is
    // 4920 − 45 − 4500 = 375 wide.
    return {left, field.rect.top() + 30, field.rect.left() - 45 - left, height};
}

void fieldBox(SpecList& out, const DomainPlan& plan, const QString& panel)
{
    // The field box sits 840 down the panel, below the date groups appended before it.
    out.box("Picture1", plan.fieldBox, panel, {0, 840, 9735, plan.fieldBoxHeight});
    const QString box = vp::controlName("Picture1", plan.fieldBox);
    for (const PanelField& f : plan.fields) {
        // The label is appended before its control, so the control lies above it where the two
        // meet.
        out.caption(kFieldLabels, box, labelRectFor(plan, f), f.label, Align::Right);
        out.control(f.kind, f.name.name(), f.index, box, f.rect).maxLength = f.maxLength;
    }
}

void buttonColumn(SpecList& out, const DomainPlan& plan, const QString& panel)
{
    out.box("Picture1", plan.buttonColumn, panel, {9720, 0, 1815, plan.buttonColumnHeight});
    const QString column = vp::controlName("Picture1", plan.buttonColumn);
    // The buttons take the tab as their element, the same names and indexes domainButtons lists
    // for the keyboard order.
    const int k = plan.tab;
    out.control(Kind::Button, "cmdOK", k, column, {240, 120, 1215, 375}, "&OK");
    out.control(Kind::Button, "cmdCancel", k, column, {240, 600, 1215, 375}, "&Cancel");
    out.control(Kind::Button, "cmdDelete", k, column, {240, 1440, 1215, 375}, "Delete");
}

void buttonBar(SpecList& out, const DomainPlan& plan)
{
    const int k = plan.tab;
    out.box(plan.panel, 1, onTab(k), kPanelRect, std::nullopt, true);
    const QString bar = vp::controlName(plan.panel, 1);
    out.control(Kind::Button, "cmdQuestion", k, bar, {240, plan.questionTop, 2775, 375}, plan.question);
    out.control(Kind::Button, "cmdNew", k, bar, {240, plan.questionTop + 480, 2775, 375}, plan.newCaption);
    // Only tab 0 has Quit. It has index -1, which matches the ControlRef that domainButtons adds
    // with the default index.
    if (k == 0) out.control(Kind::Button, "cmdQuit1", -1, bar, {240, 1440, 2775, 375}, "&Quit");
    out.label("lblRights", k, bar, {5640, 1800, 6015, 255}, kNotice, Align::Centre);
}

} // namespace

void domainPanels(SpecList& out, int tab)
{
    const DomainPlan& plan = planOf(tab);
    // The panel goes first so that everything appended after it lies on top of it.
    out.box(plan.panel, 2, onTab(tab), kPanelRect, vp::syscolour::TooltipBack, true);
    const QString panel = vp::controlName(plan.panel, 2);
    dateGroups(out, tab, panel);
    durationGroup(out, tab, panel);
    fieldBox(out, plan, panel);
    buttonColumn(out, plan, panel);

    // The bar is appended after the panel's contents, so it covers them until hidden.
    buttonBar(out, plan);

    // Only tabs 4 and 5 have a type list. It is appended last, so it lies over both the panel and
    // the bar.
    for (const TypeList& t : kTypeLists)
        if (t.tab == tab)
            {
            // The element is 0 on tab 4 and 1 on tab 5.
            ControlSpec& list = out.control(Kind::ListBox, "ListBox1", tab - 4, onTab(tab), t.rect);
            list.items = t.items;
            list.visible = false;
        }
}

// The date groups' fields come first, then the field box's in plan order. chainMade links them in
// this order.
std::vector<ControlRef> domainFocusOrder(int tab)
{
    std::vector<ControlRef> refs = dateFocusOrder(tab);
    for (const PanelField& f : planOf(tab).fields) refs.push_back({f.name.name(), f.index});
    return refs;
}

// Unlike the other lookups, this one needs no plan, so it also serves tab 6.
std::vector<ControlRef> domainButtons(int tab)
{
    std::vector<ControlRef> refs = {{"cmdOK", tab}, {"cmdCancel", tab}, {"cmdDelete", tab}, {"cmdQuestion", tab},
                                    {"cmdNew", tab}};
    if (tab == 0) refs.push_back({"cmdQuit1"});
    return refs;
}

// Tab 6 is answered before any plan lookup. On other tabs the markers come first, then the plan's
// stored fields.
std::vector<DomainField> panelFields(int tab)
{
    if (tab == 6) return healthPanelFields();
    std::vector<DomainField> fields = dateGroupFields(tab);
    for (const DomainPlan& p : kPlans) {
        if (p.tab != tab) continue;
        for (const PanelField& f : p.fields)
            if (f.column) fields.emplace_back(f.column, f.name, f.index, f.stored);
    }
    return fields;
}

// The columns follow panelFields' order.
QStringList panelColumns(int tab)
{
    QStringList columns;
    for (const DomainField& f : panelFields(tab)) columns << f.field;
    return columns;
}

} // namespace vs::layout
// clang-format on
