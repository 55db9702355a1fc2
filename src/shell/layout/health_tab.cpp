// Tab 6, the health tab: the screening questions on the first page of the inner tab strip, the
// condition legend over the health calendar, and the flat data-entry panel with its answer boxes
// under a button bar that covers it.
#include "health_kinds.h"
#include "layout_parts.h"
#include "domain_tab.h"

namespace vs::layout {

namespace {

struct PanelButton {
    const char* name;
    const char* caption;
    int top;
};

// Each button takes the health tab's index, giving names like "cmdOK(6)", and sits 340 below the
// one before it in the column box Picture1(23).
const PanelButton kColumn[] = {{"cmdOK", "&OK", 40}, {"cmdCancel", "&Cancel", 380}, {"cmdDelete", "Delete", 720}};

// Health is the seventh enumerator, so this is 6, the index of every control this tab owns.
constexpr int kHealth = tabIndex(DomainTab::Health);

} // namespace

// The first caption is the questions page; the condition names follow in table order, so inner tab
// n shows condition n, as question n does.
QStringList healthTabCaptions()
{
    QStringList captions = {"Health Questions"};
    for (const HealthCondition& c : kHealthConditions) captions << c.name;
    return captions;
}

void healthQuestions(SpecList& out)
{
    out.box("Picture3", -1, "SSTab2:0", {120, 120, 11775, 4455}, colour::White);
    out.caption(kTitles, "Picture3", {0, 120, 11775, 375}, "Health History Questions", Align::Centre).font =
        font::Title;
    // Question q's top is 840 + 720·(q−1), e.g. 840 for q=1 and 3000 for q=4; its answer frame
    // sits 360 lower.
    for (int q = 1; q <= 4; ++q) {
        const int top = 840 + 720 * (q - 1);
        out.caption(kTitles, "Picture3", {240, top, 11295, 255}, kHealthConditions[q - 1].question).font =
            font::Question;
        // Frames are numbered 0 to 3, but the options inside them are numbered 1 to 4, the
        // question's own number.
        out.box("Frame1", q - 1, "Picture3", {480, top + 360, 2655, 315}, colour::White);
        const QString frame = vp::controlName("Frame1", q - 1);
        out.control(Kind::Option, "optYes", q, frame, {120, 0, 975, 255}, "Yes").font = font::Question;
        out.control(Kind::Option, "optNo", q, frame, {1200, 0, 975, 255}, "No").font = font::Question;
    }
}

void healthLegend(SpecList& out)
{
    out.box("Picture4", -1, "Picture2(12)", {0, 0, 11535, 210});
    for (int t = 1; t <= 4; ++t) {
        const HealthCondition& c = kHealthConditions[t - 1];
        // Each legend label is 1695 wide, starts at its condition's legendLeft, and takes its
        // condition's colour.
        out.label("lblType", t, "Picture4", {c.legendLeft, 0, 1695, 195}, c.name, Align::Centre).back = c.legendBack;
    }
}

void healthPanels(SpecList& out)
{
    const QString panel = "picHlth(2)";
    // The panel and its symptom and count rows start hidden; picHlth(1) is the only sub-box not
    // hidden here.
    out.box("picHlth", 2, onTab(kHealth), {120, 6480, 11775, 1130}, vp::syscolour::TooltipBack, true).visible = false;
    dateGroups(out, kHealth, panel);

    out.box("Picture1", 23, panel, {9720, 0, 1815, 1095});
    for (const PanelButton& b : kColumn)
        out.control(Kind::Button, b.name, kHealth, "Picture1(23)", {120, b.top, 1455, 255}, b.caption);

    // Better or worse than usual, for symptoms.
    out.box("picHlth", 3, panel, {0, 600, 9615, 255}).visible = false;
    // Element 0 sits beside the "worse (1)" caption and element 1 beside "better (2)", the same
    // order as the values "1" and "2" in healthPanelFields.
    out.control(Kind::Option, "optBetter", 0, "picHlth(3)", {120, 0, 255, 195});
    out.caption(kFieldLabels, "picHlth(3)", {360, 0, 3255, 255}, "Symptoms were worse than usual (1)");
    out.control(Kind::Option, "optBetter", 1, "picHlth(3)", {3720, 0, 255, 195});
    out.caption(kFieldLabels, "picHlth(3)", {3960, 0, 3255, 255}, "Symptoms were better than usual (2)");

    // How many, for the other rows; the row click writes the prompt.
    out.box("picHlth", 4, panel, {0, 840, 9615, 375}).visible = false;
    out.label("Label2", -1, "picHlth(4)", {0, 0, 7095, 255}, "").transparent = true;
    // One character: the count must be a single digit or letter.
    out.control(Kind::TextBox, "Text1", -1, "picHlth(4)", {7080, 0, 375, 285}).maxLength = 1;

    // The button bar covers the whole panel.
    out.box("picHlth", 1, panel, {-240, -120, 12015, 1215});
    out.control(Kind::Button, "cmdQuestion", kHealth, "picHlth(1)", {240, 220, 2775, 375}, "Health History Questions");
    out.control(Kind::Button, "cmdNew", kHealth, "picHlth(1)", {240, 660, 2775, 375}, "&New Health History").enabled =
        false;
}

std::vector<DomainField> healthPanelFields()
{
    return {{"NumOfOcc", ctl::Text1}, {"Better-Worst", ctl::optBetter, 0, FieldKind::Options, {"1", "2"}}};
}

std::vector<ControlRef> healthFocusOrder()
{
    // The date fields come first, end group before start group; then the right-hand option comes
    // before the left-hand one, and the count box comes last.
    std::vector<ControlRef> refs = dateFocusOrder(kHealth);
    refs.push_back({"optBetter", 1});
    refs.push_back({"optBetter", 0});
    refs.push_back({"Text1"});
    return refs;
}

} // namespace vs::layout
