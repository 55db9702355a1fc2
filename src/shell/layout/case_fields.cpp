// Tab 0's top: the respondent's box (display only) and the interviewer's box.
#include "layout_parts.h"

namespace vs::layout {

namespace {

// A caption over its box: the label sits 240 twips above the box's top, as wide as the box.
struct CaseField {
    const char* parent;
    // nullptr means no caption is made. The second txtAddress element shares the first one's
    // "Address:" label.
    const char* label;
    Kind kind;
    const char* name;
    // -1 for a control outside any array. txtAddress uses elements 0 and 1.
    int index;
    QRect rect;
    // An empty mask means none. Only txtSampleID sets one, and its maxLength of 8 is the length of
    // "####-###".
    const char* mask = "";
    int maxLength = 0;
};

// Each label is placed 240 above its box. txtSampleID at {360, 600, 975, 285} gets its label at
// {360, 360, 975, 240}, and the Picture5 boxes at top 240 get labels at top 0.
const CaseField kFields[] = {
    {"Picture1(6)", "SampleID:", Kind::MaskBox, "txtSampleID", -1, {360, 600, 975, 285}, "####-###", 8},
    {"Picture1(6)", "Name:", Kind::TextBox, "txtName", -1, {1440, 600, 3735, 285}},
    {"Picture1(6)", "Address:", Kind::TextBox, "txtAddress", 0, {360, 1440, 2295, 285}},
    {"Picture1(6)", nullptr, Kind::TextBox, "txtAddress", 1, {2760, 1440, 2415, 285}},
    {"Picture1(7)", "ID:", Kind::TextBox, "txtID", -1, {600, 600, 495, 285}},
    {"Picture1(7)", "Name:", Kind::TextBox, "txtIWName", -1, {1200, 600, 3975, 285}},
    {"Picture5", "IW Date:", Kind::MaskBox, "txtIWDate", -1, {0, 240, 975, 285}},
    {"Picture5", "IW Start Time:", Kind::MaskBox, "txtIWSTime", -1, {1080, 240, 1095, 285}},
    {"Picture5", "Lan End Time:", Kind::MaskBox, "txtLanETime", -1, {2280, 240, 1095, 285}},
    {"Picture5", "IW End Time:", Kind::MaskBox, "txtIWETime", -1, {3480, 240, 1095, 285}},
};

struct CaseBox {
    int element; // of Picture1
    int left;
    const char* title;
    // Set on the box itself, not on each field inside it.
    bool enabled;
};

const CaseBox kBoxes[] = {
    {6, 120, "Respondent's Information", false},
    {7, 6000, "Interviewer's Information", true},
};

} // namespace

// The two boxes and Picture5 are described before the fields that name them as parent.
void caseFields(SpecList& out)
{
    for (const CaseBox& b : kBoxes) {
        const QString box = vp::controlName("Picture1", b.element);
        out.box("Picture1", b.element, onTab(0), {b.left, 480, 5895, 1935}, vp::syscolour::ActiveBorder, true).enabled =
            b.enabled;
        // caption takes the next free Label1 element from the shared numbering.
        out.caption(kTitles, box, {0, 120, 5895, 255}, b.title, Align::Centre).font = font::Bold;
        // A separator across the full box width, 1080 twips down.
        out.line(box, 0, 1080, 5895, 1080);
    }
    out.box("Picture5", -1, "Picture1(7)", {600, 1200, 4695, 615});

    for (const CaseField& f : kFields) {
        if (f.label)
            out.caption(kFieldLabels, f.parent, {f.rect.left(), f.rect.top() - 240, f.rect.width(), 240}, f.label);
        ControlSpec& s = out.control(f.kind, f.name, f.index, f.parent, f.rect);
        s.mask = f.mask;
        s.maxLength = f.maxLength;
    }
}

} // namespace vs::layout
