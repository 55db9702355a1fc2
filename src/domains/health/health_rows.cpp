#include "health_rows.h"

#include "health_timeline.h"
#include "shell/window/main_window.h"
#include "shell/layout/domain_tab.h"
#include "platform/geometry.h"
#include "shell/layout/control_names.h"

#include <QComboBox>
#include <QLineEdit>

namespace vs {

namespace {

constexpr int kHealthPanel = tabIndex(DomainTab::Health);
constexpr int kCountBoxTop = 650; // where the count box takes the place of the better-or-worse box
const HealthEvent& rowOf(const MarkRow& r)
{
    for (const HealthEvent& h : kHealthEvents)
        if (r.cells == h.row) return h;
    return kHealthEvents[0];
}

// The row's type into the shared state and its answer box into the panel.
void showAnswerBox(const MarkRow& r)
{
    const HealthEvent& h = rowOf(r);
    cs().gHlthType = h.type;
    vp::Form& f = ui();
    const bool symptom = h.prompt == nullptr;
    f.get(ctl::picHlth, 3)->setVisible(symptom);
    QWidget* count = f.get(ctl::picHlth, 4);
    count->setVisible(!symptom);
    QWidget* prompt = f.get(ctl::Label2);
    if (symptom) {
        prompt->setVisible(false);
        return;
    }
    vp::setTwipsTop(count, kCountBoxTop);
    f.setText(ctl::Label2, QString(h.prompt) + "If so how many?");
    prompt->setVisible(true);
}

} // namespace

std::vector<MarkRow> healthMarkRows()
{
    std::vector<MarkRow> rows;
    for (const HealthEvent& h : kHealthEvents) {
        MarkRow r(h.row, "Error-" + h.row.name() + "_Click!");
        r.type = h.type;
        rows.push_back(r);
    }
    return rows;
}

MarkRules healthMarkRules()
{
    MarkRules rules;
    // Any condition's colour opens an event (only the chosen condition's events are drawn).
    rules.openColours.clear();
    for (const HealthCondition& c : kHealthConditions) rules.openColours.push_back(*conditionColour(c.code));
    rules.oneClick = true;
    rules.hideBarOnOpen = true;
    rules.focusAfterEnd = ctl::txtDay; // the start day: the event's only cell is its start
    rules.beforeClick = showAnswerBox;
    // A count row's new cell shows its letter at once.
    rules.paintStart = [](const MarkRow& r, vp::CellRow& cells, int cell) {
        if (r.type != "S") cells.setCaption(cell, r.type);
    };
    rules.paintRange = [](const MarkRow&, vp::CellRow& cells, int cell) {
        cells.setBack(cell, CellColour::SelectYellow);
    };
    // The end of an event is its start: the end group stays closed from the first mark on.
    rules.beforeAdd = [](const MarkRow&) {
        ui().get(ctl::picEnd, kHealthPanel)->setEnabled(false);
        return 0;
    };
    rules.fillNewRow = [](const MarkRow&, vp::Recordset& rs, int) {
        rs.setField("Diagnose", cs().gHlthDiag);
        rs.setField("Type", cs().gHlthType);
    };
    return rules;
}

void wireHealthEndFields()
{
    // The health page is built when first needed; its fields are wired then.
    ui().whenMade(ctl::txtYear, kHealthPanel, [] {
        vp::Form& f = ui();
        for (const auto& [start, end] :
             {std::pair{ctl::txtYear, ctl::txtYear1}, std::pair{ctl::txtDay, ctl::txtDay1}}) {
            auto* from = f.get<QLineEdit>(start, kHealthPanel);
            auto* to = f.get<QLineEdit>(end, kHealthPanel);
            QObject::connect(from, &QLineEdit::textChanged, to,
                             [s = start, e = end] { ui().setText(e, ui().text(s, kHealthPanel), kHealthPanel); });
        }
        for (const auto& [start, end] :
             {std::pair{ctl::cboMonth, ctl::cboMonth1}, std::pair{ctl::cbo3rd, ctl::cbo3rd1}}) {
            auto* from = f.get<QComboBox>(start, kHealthPanel);
            auto* to = f.get<QComboBox>(end, kHealthPanel);
            QObject::connect(from, &QComboBox::currentIndexChanged, to, [to](int i) { to->setCurrentIndex(i); });
        }
    });
}

void blackenHighlightedCaptions()
{
    for (const HealthEvent& e : kHealthEvents) {
        vp::CellRow* row = ui().row(e.row);
        for (int c = 1; c <= vp::kCells; ++c)
            if (row->cell(c).back == CellColour::SelectYellow) row->setFore(c, CellColour::TextBlack);
    }
}

} // namespace vs
