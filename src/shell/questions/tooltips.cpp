/*
 * Gives two kinds of hover tooltip on the main form. A cue cell shows its own caption, and a month
 * heading label shows how long ago its calendar quarter lies. wireTooltips connects each cue row
 * and month label the form has to its MouseMove handler, once that control is made. monthTooltip
 * derives the text from the label's element number alone.
 */
#include "tooltips.h"

#include "shell/window/main_window.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

// Calendar quarters, by the month number within a heading (1..24), and how long ago they lie.
struct Quarter {
    int first, last;
    const char* text;
};

// Each quarter covers three months, counted from the earliest month, 1, to the latest, 24.
const Quarter kQuarters[] = {
    {1, 3, "2 1/4 years ago"},   {4, 6, "2 years ago"},  {7, 9, "1 3/4 years ago"}, {10, 12, "1 1/2 years ago"},
    {13, 15, "1 1/4 years ago"}, {16, 18, "1 year ago"}, {19, 21, "9 months ago"},  {22, 24, "6 months ago"},
};

// Tab 1's heading numbers its months 125..148, so 25..48 mean months 1..24 again.
constexpr int kSecondNumbering = 24;

} // namespace

std::span<const vp::Control<vp::CellRow>> cueRowNames()
{
    static constexpr vp::Control<vp::CellRow> names[] = {
        ctl::lblLanPre1, ctl::lblLanPre2, ctl::lblLanPre3, ctl::lblLanPre4, ctl::lblLanPre5, ctl::lblLanPre6,
        ctl::lblAddPre2, ctl::lblAddPre3, ctl::lblAddPre4, ctl::lblAddPre5, ctl::lblAddPre6, ctl::lblHHPre3,
        ctl::lblHHPre4,  ctl::lblHHPre5,  ctl::lblEmpPre4, ctl::lblEmpPre5, ctl::lblEmpPre6};
    return names;
}

const std::vector<int>& monthLabelIndexes()
{
    // Eight runs of 24 consecutive elements: 1-24, 101-124, 125-148, 225-248 and so on up to
    // 625-648.
    static const std::vector<int> indexes = [] {
        std::vector<int> v;
        for (int first : {1, 101, 125, 225, 325, 425, 525, 625})
            for (int j = 0; j < 24; ++j) v.push_back(first + j);
        return v;
    }();
    return indexes;
}

std::optional<QString> monthTooltip(int index)
{
    // Only the last two digits count. For example, 131 gives 31, which falls in 25+7..25+9 (that
    // is, 31..33), so the tooltip is "1 3/4 years ago". 648 gives 48, "6 months ago". 49..99 and 0
    // give none.
    const int m = index % 100;
    for (const Quarter& q : kQuarters)
        if ((m >= q.first && m <= q.last) || (m >= q.first + kSecondNumbering && m <= q.last + kSecondNumbering))
            return QString(q.text);
    return std::nullopt;
}

void cueRow_MouseMove(const vp::Control<vp::CellRow>& row, int k)
{
    vp::CellRow* r = ui().row(row);
    // The caption is read at each move, so a caption changed after wiring still shows.
    r->setTooltip(k, r->cell(k).caption);
}

void lblMonth_MouseMove(int Index)
{
    // A label with no quarter keeps whatever tooltip it had.
    if (const auto text = monthTooltip(Index)) ui().get<vp::Label>(ctl::lblMonth, Index)->setToolTip(*text);
}

void wireTooltips(vp::Form& main)
{
    for (const vp::Control<vp::CellRow>& name : cueRowNames()) {
        // Rows the form lacks are skipped; whenMade delays the connection until the row exists.
        if (!main.has(name)) continue;
        main.whenMade(name, [&main, name] {
            auto* row = main.get(name);
            QObject::connect(row, &vp::CellRow::cellMouseMoved, row, [name](int k) { cueRow_MouseMove(name, k); });
        });
    }
    for (int i : monthLabelIndexes()) {
        if (!main.has(ctl::lblMonth, i)) continue;
        main.whenMade(ctl::lblMonth, i, [&main, i] {
            auto* label = main.get<vp::Label>(ctl::lblMonth, i);
            QObject::connect(label, &vp::Label::mouseMoved, label, [i] { lblMonth_MouseMove(i); });
        });
    }
}

} // namespace vs
