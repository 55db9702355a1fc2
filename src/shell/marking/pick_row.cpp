#include "shell/marking/pick_row.h"

#include "shell/window/main_window.h"
#include "shell/marking/date_fields.h"
#include "shell/marking/period_rule.h"
#include "shell/state/tab_table.h"
#include "platform/action.h"
#include "platform/convert.h"
#include "platform/report.h"
#include "platform/services.h"

#include <QHash>
#include <memory>

namespace vs {

namespace {

struct Bound {
    Bound(int tab, MarkRow row, MarkRules rules) : tab(tab), row(std::move(row)), rules(std::move(rules)) {}
    int tab = 0;
    MarkRow row;
    MarkRules rules;
    PickState state;
};

QHash<QString, std::shared_ptr<Bound>>& bindings()
{
    static QHash<QString, std::shared_ptr<Bound>> b;
    return b;
}

class Click {
public:
    Click(Bound& b, int i) : b_(b), r_(b.row), rules_(b.rules), st_(b.state), t_(tabEntry(b.tab)), i_(i) {}

    void run()
    {
        if (!step([&] {
                cells_ = ui().row(r_.cells);
                (void)cells_->cell(i_);
            }))
            return;
        if (rules_.beforeClick) step([&] { rules_.beforeClick(r_); });

        const vp::Cell& cell = cells_->cell(i_);
        const bool opens = rules_.openColours.contains(cell.back) && !cellKey(cell).isEmpty();
        if (opens && !(rules_.pendingBlocksOpen && st_.clickCount == 1)) return openRecord();
        if (!opens && rules_.ignoreCaptioned && !cell.caption.trimmed().isEmpty()) return;

        if (rules_.oneClick) {
            st_.clickCount = 2;
            startClick();
            return endClick();
        }
        st_.clickCount = qint16(st_.clickCount + 1);
        if (st_.clickCount > 2) st_.clickCount = 1;
        if (st_.clickCount == 1) return startClick();
        endClick();
    }

private:
    bool step(const std::function<void()>& f) { return vp::reportStep(r_.errorTitle, frmMain().mainErrMsg, f); }

    void openRecord()
    {
        step([&] {
            const vp::Cell& cell = cells_->cell(i_);
            cs().*(t_.keySlot) = vp::cintText(cellKey(cell));
            t_.openRowId = cell.rowId;
        });
        bool found = false;
        step([&] { found = t_.open && t_.open(); });
        // A key that finds nothing leaves the rows usable rather than a panel of stale contents.
        if (!found) return;
        step([&] { ui().get<vp::Picture>(t_.panel, 0)->setEnabledFlag(false); });
        if (rules_.hideBarOnOpen) step([&] { ui().get(t_.panel, 1)->setVisible(false); });
    }

    void startClick()
    {
        step([&] {
            if (cells_->cell(i_).back == CellColour::SelectYellow) {
                cells_->setBack(i_, CellColour::SavedBlue);
                cells_->setFore(i_, CellColour::SavedBlue);
            }
        });
        step([&] { call(t_.clearEntry); });
        st_.startIndex = qint16(i_);
        step([&] { cells_->setBack(i_, CellColour::SelectYellow); });
        if (rules_.paintStart) step([&] { rules_.paintStart(r_, *cells_, i_); });
        cs().gStartIdx = st_.startIndex;
        step([&] { dispStartDate(); });
        st_.endIndex = 0;
    }

    void endClick()
    {
        st_.endIndex = qint16(i_);
        if (st_.startIndex > st_.endIndex) {
            refuseStartAfterEnd();
            step([&] { call(t_.drawRows); });
            return;
        }
        // The period ended here starts at this row's own start cell, but the start fields may
        // show something else by now: another row's start, or nothing after a record of another
        // row was opened and cancelled. They are filled from the cell again then.
        cs().gStartIdx = st_.startIndex;
        bool shown = false;
        step([&] { shown = startFieldsShow(st_.startIndex); });
        if (!shown) {
            step([&] { ui().setText("txtDay", QString(), b_.tab); });
            step([&] { dispStartDate(); });
        }
        if (rules_.oneClick) {
            // The one cell is the whole period: its end is its start, and no end question is asked.
            step([&] { copyStartToEnd(); });
        } else {
            cs().gEndIdx = st_.endIndex;
            step([&] { dispEndDate(); });
        }
        for (int c = st_.startIndex; c <= st_.endIndex; ++c) {
            step([&] { paintRangeCell(c); });
            if (rules_.afterRangeCell) step([&] { rules_.afterRangeCell(r_, *cells_, c); });
        }
        if (r_.endRepaint) step([&] { cells_->setBack(st_.endIndex, CellColour::SelectYellow); });
        step([&] { ui().get(rules_.focusAfterEnd, b_.tab)->setFocus(); });
        step([&] { openPanels(b_.tab); });
        if (rules_.beforeAdd) step([&] { rules_.beforeAdd(r_); });
        const bool added = step([&] {
            vp::Recordset& rs = addCaseRow(b_.tab);
            if (rules_.fillNewRow) rules_.fillNewRow(r_, rs);
        });
        // With no row begun (the store refused), or one begun without its keys (a column gone), the
        // panel is not left open for typing no OK can save as it should be.
        if (!added)
            step([&] {
                if (pendingOn(b_.tab)) slotOf(b_.tab)->cancelUpdate();
                restorePanels(b_.tab);
            });
        st_.endIndex = 0;
    }

    void paintRangeCell(int c)
    {
        if (rules_.paintRange) return rules_.paintRange(r_, *cells_, c);
        if (cells_->cell(c).caption.isEmpty()) {
            cells_->setBack(c, CellColour::SelectYellow);
        } else {
            cells_->setFore(c, CellColour::ConflictRed);
            cells_->setBack(c, CellColour::ConflictRed);
        }
    }

    Bound& b_;
    const MarkRow& r_;
    const MarkRules& rules_;
    PickState& st_;
    TabEntry& t_;
    const int i_;
    vp::CellRow* cells_ = nullptr;
};

} // namespace

MarkRules markerRowRules()
{
    MarkRules r;
    r.openColours = {CellColour::SavedBlue, CellColour::PlainWhite, CellColour::SeasonFace};
    r.pendingBlocksOpen = false;
    r.ignoreCaptioned = true;
    r.hideBarOnOpen = true;
    r.paintRange = [](const MarkRow&, vp::CellRow& cells, int c) { cells.setBack(c, CellColour::SelectYellow); };
    return r;
}

void bindPickRow(int tab, const MarkRow& row, const MarkRules& rules)
{
    auto b = std::make_shared<Bound>(tab, row, rules);
    bindings().insert(row.cells, b);
    ui().whenMade(row.cells, [name = row.cells] {
        vp::CellRow* cells = ui().row(name);
        QObject::connect(cells, &vp::CellRow::cellClicked, cells, [name](int i) { clickCell(name, i); });
    });
}

const PickState& pickState(const QString& rowName)
{
    static const PickState none;
    const auto it = bindings().constFind(rowName);
    return it == bindings().constEnd() ? none : (*it)->state;
}

void clickCell(const QString& rowName, int i)
{
    const auto it = bindings().constFind(rowName);
    if (it == bindings().constEnd()) return;
    // Commands and clicks do nothing until a case is open.
    if (!caseOpen()) return;
    std::shared_ptr<Bound> keep = *it;
    vp::UserAction action;
    Click(*keep, i).run();
}

void unbindAllPickRows() { bindings().clear(); }

void dropPendingStart(const QString& rowName)
{
    const auto it = bindings().constFind(rowName);
    if (it != bindings().constEnd() && (*it)->state.clickCount == 1) (*it)->state.clickCount = 2;
}

} // namespace vs
