// The main window's controls as built at startup: which elements of each array exist, where the
// controls sit and what they say, the state they start in, and the headings over the calendars.
#include "shell/window/main_window.h"

#include <QRegularExpression>
#include <QTabBar>
#include <gtest/gtest.h>

#include <set>

namespace {

using vp::Colour;
namespace sys = vp::syscolour;

// Each test builds a fresh main window with no case opened, so it checks the window as
// constructed. w is declared before f, and f is initialised from w's form, so this order must
// stay.
class LayoutTest : public ::testing::Test {
protected:
    vs::MainWindow w;
    vp::ByName f = w.form();

    // The name a control element carries, such as picStart(3). It serves both failure messages and
    // comparisons with object names.
    QString full(const QString& name, int index) const { return vp::controlName(name, index); }
    // The control's rectangle in twips. Index -1 names a control that is not part of an array.
    QRect rect(const QString& name, int index = -1) const { return vp::twipsRect(f.get(name, index)); }
    vp::Label* label(const QString& name, int index = -1) const { return f.get<vp::Label>(name, index); }
    // The container a control was placed in, as the name of the control or of a tab page.
    QString containerOf(const QString& name, int index = -1) const
    {
        // A parent that is a page of either strip is named strip:page, e.g. SSTab1:3 for the
        // employment page. The window itself is called window, and any other parent is named by
        // its object name.
        QWidget* parent = f.get(name, index)->parentWidget();
        for (const char* strip : {"SSTab1", "SSTab2"}) {
            auto* tabs = f.get<vp::TabStrip>(strip);
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->page(t) == parent) return QString("%1:%2").arg(strip).arg(t);
        }
        return parent == f.window() ? QString("window") : parent->objectName();
    }
    // Captions of the labels placed directly in a container, in build order.
    QStringList captionsIn(const QString& container) const
    {
        QStringList out;
        // Only labels placed directly in the container count, not labels inside pictures nested
        // within it. Children come back in the order they were added.
        for (auto* l : f.get(container)->findChildren<vp::Label*>(QString(), Qt::FindDirectChildrenOnly))
            out << l->caption();
        return out;
    }
    int stackIndex(const QString& name, int index = -1) const
    {
        // The control's place in its parent's list of children. A later child is drawn above an
        // earlier one it overlaps.
        QWidget* w = f.get(name, index);
        return int(w->parentWidget()->children().indexOf(w));
    }
};

// Inclusive at both ends: range(1, 4) holds 1, 2, 3 and 4.
std::set<int> range(int from, int to)
{
    std::set<int> s;
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}

TEST_F(LayoutTest, ArraysHaveExactlyTheListedElements)
{
    struct Case {
        QStringList names;
        std::set<int> elements;
    };
    // Picture1 has elements 0 to 21 and 23 to 26, with no 22.
    std::set<int> picture1 = range(0, 21);
    picture1.insert({23, 24, 25, 26});
    const Case cases[] = {
        {{"picLan", "picRes", "picHH", "picEmp", "picUnemp", "picTA"}, {0, 1, 2}},
        {{"picHlth"}, range(0, 4)},
        {{"picStart", "picEnd", "txtYear", "cboMonth", "cbo3rd", "txtDay", "txtYear1", "cboMonth1", "cbo3rd1",
          "txtDay1", "cmdNew", "cmdQuestion", "cmdOK", "cmdCancel", "cmdDelete"},
         range(0, 6)},
        {{"picDuration", "txtDD", "txtWW", "txtMM", "txtYY", "lblRights"}, range(0, 5)},
        {{"cboSMarker", "cboEMarker"}, {2, 3}},
        {{"Vscroll1"}, {2, 3, 6}},
        {{"ListBox1"}, {0, 1}},
        {{"Picture1"}, picture1},
        {{"Picture2"}, {4, 6, 8, 10, 12}},
        {{"picHeading"}, {1, 2, 3, 5, 7, 8, 10, 11}},
        {{"optYes", "optNo"}, range(1, 4)},
        {{"Frame1"}, range(0, 3)},
        {{"lblRes"}, range(1, 20)},
        {{"Label4"}, range(1, 18)},
        {{"lblType"}, range(1, 4)},
        {{"txtLan", "txtAddress"}, {0, 1}},
        {{"txtRes", "txtHH", "txtEmp"}, range(0, 4)},
        {{"cboEmp"}, range(0, 2)},
        {{"optBetter"}, {0, 1}},
    };
    // Every index from 0 to 30 is tried, so an element that should not exist is caught as well as
    // one that is missing. For example, cboSMarker must exist at 2 and 3 and nowhere else.
    for (const Case& c : cases)
        for (const QString& name : c.names)
            for (int k = 0; k <= 30; ++k)
                EXPECT_EQ(f.has(name, k), c.elements.count(k) == 1) << full(name, k).toStdString();

    // Plain controls, looked up without an index.
    for (const char* plain : {"SSTab1",    "SSTab2",     "txtSampleID", "txtName",    "txtID",     "txtIWName",
                              "txtIWDate", "txtIWSTime", "txtLanETime", "txtIWETime", "txtUnemp",  "txtTA",
                              "Text1",     "Label2",     "cmdQuit1",    "Picture3",   "Picture4",  "Picture5",
                              "Picture9",  "Picture10",  "Picture11",   "Picture12",  "Picture15", "picTAScroll"})
        EXPECT_TRUE(f.has(plain)) << plain;
    // Only these elements of Picture28 and Label1 are checked here.
    EXPECT_TRUE(f.has("Picture28", 0));
    EXPECT_TRUE(f.has("Label1", 0) && f.has("Label1", 6));
}

TEST_F(LayoutTest, ControlsAreOfTheirKind)
{
    struct Case {
        const char* name;
        int index;
        const QMetaObject* kind;
    };
    const Case cases[] = {
        {"txtYear", 0, &vp::MaskBox::staticMetaObject},      {"txtDay1", 6, &vp::MaskBox::staticMetaObject},
        {"txtDD", 5, &vp::MaskBox::staticMetaObject},        {"txtIWSTime", -1, &vp::MaskBox::staticMetaObject},
        {"txtSampleID", -1, &vp::MaskBox::staticMetaObject}, {"txtRes", 0, &vp::TextBox::staticMetaObject},
        {"txtRes", 4, &vp::MemoBox::staticMetaObject},       {"txtEmp", 4, &vp::MemoBox::staticMetaObject},
        {"txtUnemp", -1, &vp::MemoBox::staticMetaObject},    {"txtTA", -1, &vp::MemoBox::staticMetaObject},
        {"txtLan", 1, &vp::TextBox::staticMetaObject},       {"Text1", -1, &vp::TextBox::staticMetaObject},
        {"cboMonth", 3, &vp::ComboList::staticMetaObject},   {"cboEmp", 1, &vp::ComboList::staticMetaObject},
        {"Vscroll1", 2, &vp::ScrollBar::staticMetaObject},   {"ListBox1", 0, &vp::ListBox::staticMetaObject},
        {"optNo", 2, &vp::OptionButton::staticMetaObject},   {"cmdQuit1", -1, &vp::Button::staticMetaObject},
        {"lblRes", 3, &vp::Label::staticMetaObject},         {"picHH", 0, &vp::Picture::staticMetaObject},
    };
    // QMetaObject::cast returns null unless the control is of that class or derives from it, so a
    // subclass also passes.
    for (const Case& c : cases)
        EXPECT_TRUE(c.kind->cast(f.get(c.name, c.index))) << full(c.name, c.index).toStdString();

    // Date and marker lists are pick-only; the pay lists take typing.
    for (const char* list : {"cboMonth", "cbo3rd1"}) EXPECT_FALSE(f.get<vp::ComboList>(list, 4)->isEditable());
    EXPECT_FALSE(f.get<vp::ComboList>("cboEMarker", 3)->isEditable());
    // Every element of cboEmp, 0 to 2, must take typing.
    for (int k = 0; k <= 2; ++k) EXPECT_TRUE(f.get<vp::ComboList>("cboEmp", k)->isEditable());
}

TEST_F(LayoutTest, ControlsSitInTheirContainers)
{
    struct Case {
        const char* name;
        int index;
        const char* container;
    };
    const Case cases[] = {
        {"txtYear", 3, "picStart(3)"},      {"cboEMarker", 2, "picEnd(2)"},     {"txtYY", 1, "picDuration(1)"},
        {"picStart", 4, "picUnemp(2)"},     {"picEmp", 2, "SSTab1:3"},          {"picEmp", 1, "SSTab1:3"},
        {"cmdOK", 5, "Picture1(21)"},       {"cmdNew", 0, "picLan(1)"},         {"lblRights", 4, "picUnemp(1)"},
        {"txtEmp", 3, "Picture1(16)"},      {"ListBox1", 0, "SSTab1:4"},        {"ListBox1", 1, "SSTab1:5"},
        {"picHH", 0, "Picture1(24)"},       {"picEmp", 0, "Picture1(25)"},      {"picTA", 0, "picTAScroll"},
        {"picHlth", 0, "Picture1(26)"},     {"picLan", 0, "Picture1(8)"},       {"picUnemp", 0, "Picture2(8)"},
        {"Vscroll1", 3, "Picture2(6)"},     {"picHeading", 2, "window"},        {"picHeading", 1, "Picture1(9)"},
        {"picHeading", 11, "Picture2(12)"}, {"SSTab2", -1, "SSTab1:6"},         {"Picture3", -1, "SSTab2:0"},
        {"optYes", 2, "Frame1(1)"},         {"Frame1", 3, "Picture3"},          {"picHlth", 1, "picHlth(2)"},
        {"picStart", 6, "picHlth(2)"},      {"cmdDelete", 6, "Picture1(23)"},   {"cmdNew", 6, "picHlth(1)"},
        {"Text1", -1, "picHlth(4)"},        {"optBetter", 1, "picHlth(3)"},     {"Picture1", 2, "Picture10"},
        {"Picture1", 5, "Picture28(0)"},    {"txtSampleID", -1, "Picture1(6)"}, {"txtIWETime", -1, "Picture5"},
        {"lblRes", 20, "picHH(0)"},         {"Label4", 18, "picEmp(0)"},        {"lblType", 4, "Picture4"},
    };
    // Cases such as picHeading(2) placed on the window rather than on a tab page, and SSTab2 on
    // page 6 of SSTab1, pin down where nested controls hang.
    for (const Case& c : cases)
        EXPECT_EQ(containerOf(c.name, c.index), c.container) << full(c.name, c.index).toStdString();
}

TEST_F(LayoutTest, ControlsSitWhereDesigned)
{
    struct Case {
        const char* name;
        int index;
        QRect twips;
    };
    const Case cases[] = {
        {"SSTab1", -1, {0, 0, 11960, 8085}},       {"SSTab2", -1, {0, 2880, 11880, 5115}},
        {"picHeading", 2, {150, 510, 11535, 495}}, {"picEmp", 2, {120, 5880, 11775, 2055}},
        {"picEmp", 1, {120, 5880, 11775, 2055}},   {"picEnd", 1, {3600, 0, 3615, 855}},
        {"cbo3rd", 2, {1440, 480, 1095, 315}},     {"cboSMarker", 3, {3000, 480, 510, 315}},
        {"cbo3rd1", 5, {1560, 480, 1455, 315}},    {"txtWW", 0, {720, 480, 495, 315}},
        {"txtRes", 3, {8640, 120, 975, 315}},      {"cboEmp", 1, {5640, 360, 975, 315}},
        {"cmdDelete", 2, {240, 1440, 1215, 375}},  {"cmdNew", 4, {240, 840, 2775, 375}},
        {"lblRights", 3, {5640, 1800, 6015, 255}}, {"Picture1", 17, {9720, 0, 1815, 2415}},
        {"ListBox1", 1, {390, 5640, 2775, 1035}},  {"picHH", 0, {0, 0, 11535, 9765}},
        {"Picture1", 25, {0, 840, 11535, 2775}},   {"Vscroll1", 6, {11520, 600, 220, 2855}},
        {"Picture28", 0, {120, 480, 11775, 2370}}, {"Picture1", 5, {0, 480, 11535, 1960}},
        {"lblRes", 20, {0, 9120, 11535, 255}},     {"Label4", 18, {0, 18360, 11535, 255}},
        {"txtSampleID", -1, {360, 600, 975, 285}}, {"txtLanETime", -1, {2280, 240, 1095, 285}},
        {"picHlth", 1, {-240, -120, 12015, 1215}}, {"picEnd", 6, {4920, 0, 4815, 615}},
        {"cmdCancel", 6, {120, 380, 1455, 255}},   {"lblType", 3, {8160, 0, 1695, 195}},
        {"Frame1", 2, {480, 2640, 2655, 315}},     {"optNo", 1, {1200, 0, 975, 255}},
    };
    // picEmp(1) and picEmp(2) share one rectangle, so stacking decides which is seen. picHlth(1)
    // starts above and left of its container's corner.
    for (const Case& c : cases) EXPECT_EQ(rect(c.name, c.index), c.twips) << full(c.name, c.index).toStdString();
    // For the health page's start year and end-third fields, only the top-left corner is fixed.
    EXPECT_EQ(rect("txtYear", 6).topLeft(), QPoint(1080, 240));
    EXPECT_EQ(rect("cbo3rd1", 6).topLeft(), QPoint(2520, 240));
}

TEST_F(LayoutTest, TabStripsCarryTheirTabs)
{
    const QStringList main = {"Landmark Events", "Residence", "HH Composition", "Employment",
                              "No Employer",     "Time Away", "Health History"};
    const QStringList health = {"Health Questions", "High Blood Pressure", "High Blood Sugar", "Cancer",
                                "Chronic Lung Disease"};
    for (auto [strip, captions] : {std::pair{"SSTab1", main}, std::pair{"SSTab2", health}}) {
        QTabBar* bar = f.get<vp::TabStrip>(strip)->bar();
        // An ASSERT, so a wrong count stops the test before captions[t] is read past its end.
        ASSERT_EQ(bar->count(), captions.size()) << strip;
        for (int t = 0; t < bar->count(); ++t) EXPECT_EQ(bar->tabText(t), captions[t]);
        // Both strips start on their first tab.
        EXPECT_EQ(f.get<vp::TabStrip>(strip)->tab(), 0) << strip;
    }
    // The inner health strip draws its tabs along its bottom edge.
    EXPECT_EQ(f.get<vp::TabStrip>("SSTab2")->bar()->shape(), QTabBar::RoundedSouth);
}

TEST_F(LayoutTest, CaptionsAndItems)
{
    struct Case {
        const char* name;
        int index;
        const char* caption;
    };
    const Case buttons[] = {
        {"cmdOK", 0, "&OK"},
        {"cmdCancel", 3, "&Cancel"},
        {"cmdDelete", 5, "Delete"},
        {"cmdQuit1", -1, "&Quit"},
        {"cmdQuestion", 0, "Landmark Questions"},
        {"cmdNew", 0, "New Landmark Event"},
        {"cmdQuestion", 1, "&Residence Questions"},
        {"cmdNew", 2, "&New Household Members"},
        {"cmdNew", 5, "&New Time Away"},
        {"cmdQuestion", 6, "Health History Questions"},
        {"cmdNew", 6, "&New Health History"},
        {"optYes", 3, "Yes"},
        {"optNo", 3, "No"},
    };
    // An ampersand marks the shortcut letter; cmdDelete(5) and cmdQuestion(0) carry none.
    // QAbstractButton covers the option buttons too.
    for (const Case& c : buttons)
        EXPECT_EQ(f.get<QAbstractButton>(c.name, c.index)->text(), c.caption) << full(c.name, c.index).toStdString();

    const Case labels[] = {
        {"Label1", 1, "Landmark Events Data Entry Window"},
        {"Label1", 0, "Residence Data Entry Window"},
        {"Label1", 3, "Employment Data Entry Window"},
        {"Label1", 6, "Health History Data Entry Window"},
        {"lblRes", 1, "Resident# 1"},
        {"lblRes", 20, "Resident# 20"},
        {"Label4", 13, "Job# 13"},
        {"lblType", 2, "High Blood Sugar"},
    };
    for (const Case& c : labels) EXPECT_EQ(label(c.name, c.index)->caption(), c.caption);

    // Direct labels only, in build order. picEnd(3) has a Marker label that picStart(1) lacks,
    // since marker lists exist only on tabs 2 and 3.
    EXPECT_EQ(captionsIn("Picture1(12)"), (QStringList{"Address", "City", "State", "Zip-Code", "Data Enterer Note"}));
    EXPECT_EQ(captionsIn("picStart(1)"), (QStringList{"Starting Time", "Year", "Month", "3rd of Month", "Day"}));
    EXPECT_EQ(captionsIn("picEnd(3)"), (QStringList{"Ending Time", "Year", "Month", "3rd of Month", "Day", "Marker"}));
    EXPECT_EQ(captionsIn("picDuration(2)"), (QStringList{"Duration", "Day", "Week", "Month", "Year"}));
    EXPECT_EQ(captionsIn("picTA(0)"),
              (QStringList{"Vacation", "On Strike", "Temporarily Laid Off", "Self Sick", "Other Sick"}));
    EXPECT_EQ(captionsIn("Picture1(3)"),
              (QStringList{"Landmark Events", "Resident's Address", "Household Composition", "Employment Summary"}));

    // The item texts of one list box, from top to bottom.
    auto items = [&](int k) {
        QStringList out;
        auto* list = f.get<vp::ListBox>("ListBox1", k);
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    };
    EXPECT_EQ(items(0), (QStringList{"Unemployed and Looking", "Unemployed and Not Looking"}));
    EXPECT_EQ(items(1), (QStringList{"Vacation", "On Strike", "Temporarily Laid Off", "Self Sick", "Other Sick"}));
    // The date lists are filled at startup, after the window is built.
    EXPECT_EQ(f.get<vp::ComboList>("cboMonth", 0)->count(), 0);
    EXPECT_EQ(f.get<vp::ComboList>("cboSMarker", 2)->count(), 0);
}

TEST_F(LayoutTest, ColoursAndFonts)
{
    // Panel 2 of picLan and panel 2 of picHlth share the tooltip background.
    EXPECT_EQ(f.get<vp::Picture>("picLan", 2)->backColour(), sys::TooltipBack);
    EXPECT_EQ(f.get<vp::Picture>("picHlth", 2)->backColour(), sys::TooltipBack);
    EXPECT_EQ(f.get<vp::Picture>("Picture1", 7)->backColour(), sys::ActiveBorder);
    EXPECT_EQ(f.get<vp::Picture>("Picture9")->backColour(), sys::Highlight3D);
    EXPECT_EQ(f.get<vp::Picture>("Picture3")->backColour(), Colour(0xFFFFFF));
    EXPECT_EQ(f.get<vp::Picture>("Picture2", 12)->backColour(), Colour(0xFFFFFF));
    // The tab page is read as a Picture to reach its back colour.
    EXPECT_EQ(static_cast<vp::Picture*>(f.get<vp::TabStrip>("SSTab1")->page(0))->backColour(), Colour(0xC0C0C0));

    EXPECT_EQ(label("lblRes", 5)->foreColour(), Colour(0xFF0000));
    EXPECT_EQ(label("Label4", 13)->foreColour(), Colour(0xFF0000));
    // Label4(12) is checked beside Label4(13), so a colour applied to the whole array would fail.
    EXPECT_EQ(label("Label4", 12)->foreColour(), Colour(0x000000));
    EXPECT_EQ(label("lblType", 1)->backColour(), Colour(0xFFFF00));
    EXPECT_EQ(label("lblType", 4)->backColour(), Colour(0xC0FFC0));

    // The window titles are bold at 12 point; the option buttons are 9.75 point.
    const QFont title = label("Label1", 4)->font();
    EXPECT_TRUE(title.bold());
    EXPECT_DOUBLE_EQ(title.pointSizeF(), 12.0);
    EXPECT_DOUBLE_EQ(f.get("optYes", 1)->font().pointSizeF(), 9.75);
}

TEST_F(LayoutTest, TextBoxesTakeTheirMaximumLengths)
{
    struct Case {
        const char* name;
        int index;
        int max;
    };
    const Case lineBoxes[] = {
        {"txtYear", 0, 4}, {"txtYear1", 6, 4}, {"txtDay", 2, 2},  {"txtDay1", 5, 2},      {"txtDD", 3, 3},
        {"txtYY", 0, 3},   {"txtRes", 0, 30},  {"txtRes", 1, 20}, {"txtRes", 2, 2},       {"txtRes", 3, 10},
        {"txtHH", 2, 3},   {"txtHH", 3, 3},    {"Text1", -1, 1},  {"txtSampleID", -1, 8},
    };
    // maxLength bounds what a line box accepts. The txtRes elements each differ (30, 20, 2, 10),
    // and txtRes(4) is a memo with its own limit.
    for (const Case& c : lineBoxes)
        EXPECT_EQ(f.get<QLineEdit>(c.name, c.index)->maxLength(), c.max) << full(c.name, c.index).toStdString();
    // Memo boxes are bounded by maxChars rather than maxLength, and the limit is 255 in each case
    // checked.
    for (const char* memo : {"txtUnemp", "txtTA"}) EXPECT_EQ(f.get<vp::MemoBox>(memo)->maxChars(), 255);
    EXPECT_EQ(f.get<vp::MemoBox>("txtRes", 4)->maxChars(), 255);
    EXPECT_EQ(f.get<vp::MemoBox>("txtEmp", 4)->maxChars(), 255);

    // Only the sample identifier is masked.
    EXPECT_EQ(f.get<vp::MaskBox>("txtSampleID")->mask(), "####-###");
    // With nothing typed, the masked box shows its placeholders.
    EXPECT_EQ(f.get<vp::MaskBox>("txtSampleID")->displayText(), "____-___");
    // The time and date boxes are MaskBoxes with an empty mask, so they take plain text.
    for (const char* plain : {"txtIWDate", "txtIWSTime", "txtLanETime", "txtIWETime"})
        EXPECT_EQ(f.get<vp::MaskBox>(plain)->mask(), "") << plain;
    EXPECT_EQ(f.get<vp::MaskBox>("txtYear", 3)->mask(), "");
}

TEST_F(LayoutTest, StartingState)
{
    // isEnabledTo(strip) ignores whether the strip itself is enabled. It checks only the control
    // and the widgets between it and the strip, and the strip stays disabled until a case is
    // opened.
    QWidget* strip = f.get("SSTab1");
    struct Case {
        const char* name;
        int index;
    };
    const Case hidden[] = {{"picHeading", 2}, {"ListBox1", 0}, {"ListBox1", 1}, {"picHlth", 2},
                           {"picHlth", 3},    {"picHlth", 4},  {"Picture2", 12}};
    // isHidden reports the control's own hidden flag, not whether its page is on screen. Controls
    // on pages not shown still count as not hidden.
    for (const Case& c : hidden) EXPECT_TRUE(f.get(c.name, c.index)->isHidden()) << full(c.name, c.index).toStdString();
    for (const Case& c : {Case{"picHlth", 1}, Case{"picEmp", 1}, Case{"picEmp", 2}, Case{"Picture3", -1},
                          Case{"picHeading", 1}, Case{"Vscroll1", 2}})
        EXPECT_FALSE(f.get(c.name, c.index)->isHidden()) << full(c.name, c.index).toStdString();

    // Disabled, short of the strips' own state.
    EXPECT_FALSE(f.get("cmdNew", 6)->isEnabledTo(strip));
    EXPECT_FALSE(f.get("Vscroll1", 6)->isEnabledTo(strip));
    for (const Case& c : {Case{"cmdNew", 0}, Case{"cmdNew", 5}, Case{"Vscroll1", 2}, Case{"Vscroll1", 3},
                          Case{"cmdQuestion", 6}, Case{"txtIWName", -1}})
        EXPECT_TRUE(f.get(c.name, c.index)->isEnabledTo(strip)) << full(c.name, c.index).toStdString();
    EXPECT_FALSE(f.get<vp::Picture>("Picture1", 6)->enabledFlag());
    EXPECT_TRUE(f.get<vp::Picture>("Picture1", 7)->enabledFlag());

    // Nothing on the tabs works until a case is opened.
    EXPECT_FALSE(strip->isEnabled());
    EXPECT_FALSE(f.get("SSTab2")->isEnabledTo(strip));

    // Every question starts answered No, and neither optBetter choice is picked.
    for (int q = 1; q <= 4; ++q) {
        EXPECT_TRUE(f.get<vp::OptionButton>("optNo", q)->value()) << q;
        EXPECT_FALSE(f.get<vp::OptionButton>("optYes", q)->value()) << q;
    }
    EXPECT_FALSE(f.get<vp::OptionButton>("optBetter", 0)->value());
    EXPECT_FALSE(f.get<vp::OptionButton>("optBetter", 1)->value());

    // The respondent's details are shown only.
    for (const Case& c : {Case{"txtSampleID", -1}, Case{"txtName", -1}, Case{"txtAddress", 0}, Case{"txtAddress", 1}}) {
        // The respondent's boxes are read-only and take no focus, so the keyboard passes them by.
        auto* box = f.get<QLineEdit>(c.name, c.index);
        EXPECT_TRUE(box->isReadOnly()) << full(c.name, c.index).toStdString();
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << full(c.name, c.index).toStdString();
    }

    // Every named line box starts empty, including those on pages not yet shown.
    for (auto* box : f.window()->findChildren<QLineEdit*>()) {
        if (!f.has(box->objectName())) continue; // the inner box of an editable list
        EXPECT_EQ(f.text(box->objectName()), "") << box->objectName().toStdString();
    }
    EXPECT_EQ(f.text("txtTA"), "");
}

TEST_F(LayoutTest, OverlappingControlsStackAsDesigned)
{
    // Element 1 of each panel lies above element 2. picEmp(1) and picEmp(2) share one rectangle,
    // so this order decides which is seen.
    for (int k = 0; k <= 5; ++k) {
        const char* panels[] = {"picLan", "picRes", "picHH", "picEmp", "picUnemp", "picTA"};
        EXPECT_GT(stackIndex(panels[k], 1), stackIndex(panels[k], 2)) << panels[k];
    }
    // Each list box is stacked above the panel it overlays, and picHeading(2), placed on the
    // window, sits above the whole main strip.
    EXPECT_GT(stackIndex("ListBox1", 0), stackIndex("picUnemp", 1));
    EXPECT_GT(stackIndex("ListBox1", 1), stackIndex("picTA", 1));
    EXPECT_GT(stackIndex("Picture2", 12), stackIndex("SSTab2"));
    EXPECT_GT(stackIndex("picHlth", 2), stackIndex("Picture2", 12));
    for (const char* below : {"Picture1(23)", "picHlth(3)", "picHlth(4)", "picStart(6)", "picEnd(6)"})
        EXPECT_GT(stackIndex("picHlth", 1), stackIndex(below)) << below;
    EXPECT_GT(stackIndex("picHeading", 2), stackIndex("SSTab1"));
}

TEST_F(LayoutTest, ScrollBarsOfTheLongPanels)
{
    struct Case {
        int index;
        int max;
    };
    // Only the maximum differs between the three scroll bars (6600, 16700 and 2000). One step
    // moves 400 and a page moves 600.
    for (const Case& c : {Case{2, 6600}, Case{3, 16700}, Case{6, 2000}}) {
        auto* bar = f.get<vp::ScrollBar>("Vscroll1", c.index);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), c.max);
        EXPECT_EQ(bar->singleStep(), 400);
        EXPECT_EQ(bar->pageStep(), 600);
    }
}

TEST_F(LayoutTest, HeadingsCarrySeasonsAndMonthsInCalendarOrder)
{
    struct Heading {
        int element;
        int firstMonth;
        int firstSeason;
    };
    // Each heading holds 24 months numbered from firstMonth and 8 seasons from firstSeason.
    // Heading 2, for example, has months 101 to 124 and seasons 16 to 23.
    const Heading headings[] = {{3, 1, 24},   {2, 101, 16}, {1, 125, 8},   {5, 225, 40},
                                {7, 325, 56}, {8, 425, 64}, {10, 525, 80}, {11, 625, 88}};
    const QStringList months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const QStringList seasons = {"Winter 1996", "Spring 1996", "Summer 1996", "Fall 1996",
                                 "Winter 1997", "Spring 1997", "Summer 1997", "Fall 1997"};
    for (const Heading& h : headings) {
        const QString box = full("picHeading", h.element);
        for (int m = 0; m < 24; ++m) {
            const int e = h.firstMonth + m;
            ASSERT_TRUE(f.has("lblMonth", e)) << e;
            EXPECT_EQ(containerOf("lblMonth", e), box) << e;
            // Months run January to December twice, so m % 12 gives JAN again at m = 12.
            EXPECT_EQ(label("lblMonth", e)->caption(), months[m % 12]) << e;
            // Months sit 480 twips apart but are 495 wide, so neighbours overlap by 15. Month m =
            // 23 starts at 11040.
            EXPECT_EQ(rect("lblMonth", e), QRect(480 * m, 260, 495, 255)) << e;
        }
        for (int s = 0; s < 8; ++s) {
            const int e = h.firstSeason + s;
            ASSERT_TRUE(f.has("lblSeason", e)) << e;
            EXPECT_EQ(containerOf("lblSeason", e), box) << e;
            EXPECT_EQ(label("lblSeason", e)->caption(), seasons[s]) << e;
        }
    }
    // Eight headings of 24 months and 8 seasons make 192 month labels and 64 season labels, so no
    // stray element exists.
    EXPECT_EQ(f.window()->findChildren<vp::Label*>(QRegularExpression("^lblMonth\\(")).size(), 8 * 24);
    EXPECT_EQ(f.window()->findChildren<vp::Label*>(QRegularExpression("^lblSeason\\(")).size(), 8 * 8);

    // 125 is heading 1's first month; 648 = 625 + 23 is the last month of heading 11.
    EXPECT_EQ(label("lblMonth", 125)->caption(), "JAN");
    EXPECT_EQ(label("lblMonth", 648)->caption(), "DEC");
    // Spring and fall months are shaded, the others plain; all in window text.
    EXPECT_EQ(label("lblMonth", 125)->backColour(), sys::Window);
    // 127 = 125 + 2, heading 1's third month.
    EXPECT_EQ(label("lblMonth", 127)->backColour(), sys::ActiveBorder); // March 1996
    // 645 = 625 + 20, the twenty-first month of heading 11.
    EXPECT_EQ(label("lblMonth", 645)->backColour(), sys::ActiveBorder); // September 1997
    EXPECT_EQ(label("lblMonth", 648)->backColour(), sys::Window); // December 1997
    EXPECT_EQ(label("lblMonth", 648)->foreColour(), sys::WindowText);
    EXPECT_EQ(rect("lblSeason", 24), QRect(0, 0, 975, 255));
    // lblSeason(31) is heading 3's last season (24 + 7). It sits at 9600 twips and is wider than
    // the first.
    EXPECT_EQ(rect("lblSeason", 31), QRect(9600, 0, 1455, 255));
    // 16 to 18 are heading 2's first three seasons, and their shading alternates.
    EXPECT_EQ(label("lblSeason", 16)->backColour(), sys::HighlightText); // Winter 1996
    EXPECT_EQ(label("lblSeason", 17)->backColour(), sys::ButtonFace); // Spring 1996
    EXPECT_EQ(label("lblSeason", 18)->backColour(), sys::HighlightText); // Summer 1996
}

TEST_F(LayoutTest, KeyboardOrderRunsThroughTheFieldsTabByTab)
{
    // Tabs 0 to 5 each run the start date fields, then the start marker on tabs 2 and 3, then the
    // same for the end fields with the end marker. The duration fields and the tab's own fields
    // follow, and the health page comes last in its own order.
    QStringList expected;
    // Rows shorter than eight are padded with null pointers, which the loop below skips.
    const char* domainFields[][8] = {
        {"txtLan(0)", "txtLan(1)"},
        {"txtRes(0)", "txtRes(1)", "txtRes(2)", "txtRes(3)", "txtRes(4)"},
        {"txtHH(0)", "txtHH(1)", "txtHH(2)", "txtHH(3)", "txtHH(4)"},
        {"txtEmp(0)", "txtEmp(1)", "cboEmp(0)", "txtEmp(2)", "cboEmp(1)", "txtEmp(3)", "cboEmp(2)", "txtEmp(4)"},
        {"txtUnemp"},
        {"txtTA"},
    };
    for (int k = 0; k <= 5; ++k) {
        // Only tabs 2 and 3 have marker lists, as the array test shows.
        const bool markers = k == 2 || k == 3;
        for (const char* group : {"", "1"}) {
            for (const char* field : {"txtYear", "cboMonth", "cbo3rd", "txtDay"})
                expected << full(QString(field) + group, k);
            // An empty group string means the start fields, so it picks cboSMarker; group 1 picks
            // cboEMarker. Tab 2 thus yields txtYear(2) to txtDay(2), cboSMarker(2), then
            // txtYear1(2) to txtDay1(2), cboEMarker(2).
            if (markers) expected << full(*group ? "cboEMarker" : "cboSMarker", k);
        }
        for (const char* d : {"txtDD", "txtWW", "txtMM", "txtYY"}) expected << full(d, k);
        for (const char* field : domainFields[k])
            if (field) expected << field;
    }
    // The health page runs end fields before start fields, each as third, month, year, day.
    // optBetter(1) precedes optBetter(0), and Text1 comes last.
    expected << "cbo3rd1(6)"
             << "cboMonth1(6)"
             << "txtYear1(6)"
             << "txtDay1(6)"
             << "cbo3rd(6)"
             << "cboMonth(6)"
             << "txtYear(6)"
             << "txtDay(6)"
             << "optBetter(1)"
             << "optBetter(0)"
             << "Text1";

    // Walk the window's focus chain once round and keep the fields named above. The chain holds
    // only what is built; every page is built here, in an order other than the tabs', as a user
    // entering the tabs at will would.
    for (int tab : {4, 1, 6, 2, 5, 3}) f.get<vp::TabStrip>("SSTab1")->setTab(tab);
    const std::set<QString> wanted(expected.begin(), expected.end());
    QStringList seen;
    int firstButton = -1;
    // The walk starts at txtYear(0), the first expected name.
    QWidget* start = f.get("txtYear", 0);
    QWidget* w = start;
    int step = 0;
    do {
        // Only the first meeting with a wanted name counts; other controls in the chain are passed
        // over.
        if (wanted.count(w->objectName()) && !seen.contains(w->objectName())) seen << w->objectName();
        // When cmdOK(0) is first met, the number of fields already seen is kept, and it must equal
        // all of them.
        if (w->objectName() == "cmdOK(0)" && firstButton < 0) firstButton = int(seen.size());
        w = w->nextInFocusChain();
    } while (w != start && ++step < 100000);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(firstButton, int(expected.size())) << "buttons come after the fields";
}

// The pages a first screen does not show are built when first needed. Built in any order, by a
// look-up of one of their controls or by showing the page, the window comes out as one built
// whole in tab order: every control in the same place among its siblings, with the same size,
// font and state.
QStringList describe(vp::ByName f)
{
    const auto where = [&](QWidget* w) {
        // Each step records a control's name and its index among its siblings, from the window
        // down, so any change in sibling order shows.
        QString path;
        for (; w && w != f.window(); w = w->parentWidget())
            path.prepend(QString("/%1#%2").arg(w->objectName()).arg(w->parentWidget()->children().indexOf(w)));
        return path;
    };
    QStringList out;
    for (QWidget* w : f.window()->findChildren<QWidget*>()) {
        // Unnamed widgets, and names f does not know such as an editable list's inner box, are
        // left out.
        if (w->objectName().isEmpty() || !f.has(w->objectName())) continue;
        out << QString("%1 %2 %3,%4,%5,%6 hidden=%7 enabled=%8 %9")
                   .arg(where(w), w->metaObject()->className())
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(w->isHidden())
                   .arg(w->isEnabled())
                   .arg(w->font().toString());
    }
    // Sorted so the comparison ignores findChildren's order, while each path still records sibling
    // order.
    out.sort();
    return out;
}

TEST(LazyPages, PagesBuiltWhenNeededMatchTheWholeWindow)
{
    QStringList whole;
    {
        // The whole window is built in its own block and destroyed before the second is made, so
        // only one main window exists at a time.
        vs::MainWindow w;
        w.form().buildAll();
        whole = describe(w.form());
    }
    vs::MainWindow w;
    vp::ByName f = w.form();
    // made reports a built control and has a known one, so a hidden page's controls are known
    // before they are built.
    EXPECT_FALSE(f.made("txtTA")) << "a hidden page is not built at the start";
    EXPECT_TRUE(f.has("txtTA")) << "yet its controls are known";
    // A calendar row, a control on the health page's inner strip, a page shown, the rest.
    EXPECT_NE(f.row("lblHH3"), nullptr);
    EXPECT_TRUE(f.made("txtHH", 0));
    EXPECT_NE(f.get<vp::TabStrip>("SSTab2"), nullptr);
    // Showing tab 5 builds the page that holds txtTA.
    f.get<vp::TabStrip>("SSTab1")->setTab(5);
    EXPECT_TRUE(f.made("txtTA"));
    f.buildAll();
    const QStringList lazy = describe(f);
    ASSERT_EQ(lazy.size(), whole.size());
    // An ASSERT at the first differing line, so the output names one control rather than every
    // control after it.
    for (qsizetype i = 0; i < lazy.size(); ++i) ASSERT_EQ(lazy[i].toStdString(), whole[i].toStdString());
    // The full window has over 900 named controls, so an empty description could not pass.
    EXPECT_GT(whole.size(), 900);
}

} // namespace
