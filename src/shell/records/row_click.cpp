#include "shell/records/row_click.h"

#include "shell/window/main_window.h"
#include "shell/marking/date_fields.h"
#include "shell/marking/period_rule.h"
#include "shell/records/domain.h"
#include "shell/records/window_life.h"
#include "platform/action.h"
#include "platform/convert.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

RowBindings& bindings() { return windowLife().bindings; }

class Click {
public:
    Click(BoundRow& b, int i) : d_(domain(b.tab)), r_(b.row), rules_(d_.rules), st_(b.state), i_(i) {}

    void run()
    {
        if (!step([&] {
                cells_ = ui().row(r_.cells);
                (void)cells_->cell(i_);
            }))
            return;
        step([&] { rules_.beforeClick(r_); });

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
    int tab() const { return tabIndex(d_.tab); }

    void openRecord()
    {
        Opened clicked;
        step([&] {
            const vp::Cell& cell = cells_->cell(i_);
            clicked = {qint16(vp::cintText(cellKey(cell))), cell.rowId};
            cs().*(d_.keySlot) = clicked.key;
        });
        bool found = false;
        step([&] { found = openDomainRecord(d_, clicked); });
        // A key that finds nothing leaves the rows usable rather than a panel of stale contents.
        if (!found) return;
        step([&] { ui().get<vp::Picture>(d_.panel, 0)->setEnabledFlag(false); });
        if (rules_.hideBarOnOpen) step([&] { ui().get(d_.panel, 1)->setVisible(false); });
    }

    void startClick()
    {
        step([&] {
            if (cells_->cell(i_).back == CellColour::SelectYellow) {
                cells_->setBack(i_, CellColour::SavedBlue);
                cells_->setFore(i_, CellColour::SavedBlue);
            }
        });
        step([&] { clearDomainEntry(d_); });
        st_.startIndex = qint16(i_);
        step([&] { cells_->setBack(i_, CellColour::SelectYellow); });
        step([&] { rules_.paintStart(r_, *cells_, i_); });
        cs().gStartIdx = st_.startIndex;
        step([&] { dispStartDate(); });
        st_.endIndex = 0;
    }

    void endClick()
    {
        st_.endIndex = qint16(i_);
        if (st_.startIndex > st_.endIndex) {
            refuseStartAfterEnd();
            step([&] { d_.drawRows(); });
            return;
        }
        // The period ended here starts at this row's own start cell, but the start fields may
        // show something else by now: another row's start, or nothing after a record of another
        // row was opened and cancelled. They are filled from the cell again then.
        cs().gStartIdx = st_.startIndex;
        bool shown = false;
        step([&] { shown = startFieldsShow(st_.startIndex); });
        if (!shown) {
            step([&] { ui().setText(ctl::txtDay, QString(), tab()); });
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
            step([&] { rules_.paintRange(r_, *cells_, c); });
            step([&] { rules_.afterRangeCell(r_, *cells_, c); });
        }
        if (r_.endRepaint) step([&] { cells_->setBack(st_.endIndex, CellColour::SelectYellow); });
        step([&] { ui().get(rules_.focusAfterEnd, tab())->setFocus(); });
        step([&] { openPanels(d_); });
        int found = 0;
        step([&] { found = rules_.beforeAdd(r_); });
        const bool added = step([&] {
            vp::Recordset& rs = addCaseRow(d_);
            rules_.fillNewRow(r_, rs, found);
        });
        // With no row begun (the store refused), or one begun without its keys (a column gone), the
        // panel is not left open for typing no OK can save as it should be.
        if (!added)
            step([&] {
                if (pendingOn(d_)) slotOf(d_)->cancelUpdate();
                restorePanels(d_);
            });
        st_.endIndex = 0;
    }

    const Domain& d_;
    const MarkRow& r_;
    const MarkRules& rules_;
    PickState& st_;
    const int i_;
    vp::CellRow* cells_ = nullptr;
};

} // namespace

void bindPickRow(DomainTab tab, const MarkRow& row)
{
    bindings().insert(row.cells.name(), std::make_shared<BoundRow>(tab, row));
    ui().whenMade(row.cells, [name = row.cells.name(), r = row.cells] {
        vp::CellRow* cells = ui().row(r);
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
    std::shared_ptr<BoundRow> keep = *it;
    vp::UserAction action;
    Click(*keep, i).run();
}

void dropPendingStart(const vp::Control<vp::CellRow>& row)
{
    const auto it = bindings().constFind(row.name());
    if (it != bindings().constEnd() && (*it)->state.clickCount == 1) (*it)->state.clickCount = 2;
}

} // namespace vs
