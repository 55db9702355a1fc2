#include "shell/marking/pick_row.h"

#include "shell/calendar/cell_colours.h"
#include "shell/marking/date_fields.h"
#include "shell/app/main_window.h"
#include "shell/marking/period_rule.h"
#include "platform/convert.h"
#include "shell/records/tab_table.h"
#include "platform/report.h"
#include "platform/services.h"

#include <QHash>
#include <memory>

namespace vs {

namespace {

struct Bound {
    PickRow row;
    PickState state;
};

QHash<QString, std::shared_ptr<Bound>>& bindings()
{
    static QHash<QString, std::shared_ptr<Bound>> b;
    return b;
}


void runClick(Bound& b, int i)
{
    PickRow& r = b.row;
    PickState& st = b.state;
    QString& errText = frmMain().mainErrMsg;
    auto step = [&](const std::function<void()>& f) { return vp::reportStep(r.errorTitle, errText, f); };
    vp::CellRow* cells = nullptr;
    if (!step([&] { cells = ui().row(r.cells); (void)cells->cell(i); })) return;

    // Open test: a drawn cell opens its record unless a start is pending.
    if (cells->cell(i).back == CellColour::SavedBlue && st.clickCount != 1) {
        step([&] {
            cs().*(r.keySlot) = vp::cintText(cells->cell(i).caption);
            cs().gOpenRowId = cells->cell(i).rowId;
        });
        bool found = false;
        step([&] { found = r.show && r.show(); });
        // A key that finds nothing leaves the rows usable rather than a panel of stale contents.
        if (!found) return;
        step([&] { ui().get<vp::Picture>(r.panels, 0)->setEnabledFlag(false); });
        if (r.hideBarOnOpen) step([&] { ui().get(r.panels, 1)->setVisible(false); });
        return;
    }

    st.clickCount = qint16(st.clickCount + 1);
    if (st.clickCount > 2) st.clickCount = 1;

    if (st.clickCount == 1) {
        step([&] {
            if (cells->cell(i).back == CellColour::SelectYellow) {
                cells->setBack(i, CellColour::SavedBlue);
                cells->setFore(i, CellColour::SavedBlue);
            }
        });
        step([&] { if (r.clear) r.clear(); });
        st.startIndex = qint16(i);
        step([&] { cells->setBack(i, CellColour::SelectYellow); });
        cs().gStartIdx = st.startIndex;
        step([&] { dispStartDate(); });
        st.endIndex = 0;
        return;
    }

    st.endIndex = qint16(i);
    if (st.startIndex > st.endIndex) {
        refuseStartAfterEnd();
        step([&] { if (r.redraw) r.redraw(); });
        return;
    }
    cs().gEndIdx = st.endIndex;
    step([&] { dispEndDate(); });
    const int from = st.startIndex;
    const int to = st.endIndex;
    for (int c = from; c <= to; ++c) {
        step([&] {
            if (cells->cell(c).caption.isEmpty()) {
                cells->setBack(c, CellColour::SelectYellow);
            } else {
                cells->setFore(c, CellColour::ConflictRed);
                cells->setBack(c, CellColour::ConflictRed);
            }
        });
    }
    if (r.endRepaint) step([&] { cells->setBack(to, CellColour::SelectYellow); });
    step([&] { ui().get(QStringLiteral("txtDay"), r.tab)->setFocus(); });
    step([&] { ui().get<vp::Picture>(r.panels, 0)->setEnabledFlag(false); });
    step([&] { ui().get(r.panels, 1)->setVisible(false); });
    step([&] {
        RecordsetSlot& slot = cs().*(r.recordset);
        if (!slot) throw vp::VError(vp::err::ObjectNotSet, "Object variable or With block variable not set");
        slot->addNew();
        slot->setField("SampleID", ui().text("txtSampleID"));
        if (r.fillNewRow) r.fillNewRow(*slot);
    });
    st.endIndex = 0;
}

} // namespace

void bindPickRow(const PickRow& row)
{
    auto b = std::make_shared<Bound>();
    b->row = row;
    bindings().insert(row.cells, b);
    vp::CellRow* cells = ui().row(row.cells);
    QObject::connect(cells, &vp::CellRow::cellClicked, cells, [name = row.cells](int i) { clickCell(name, i); });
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
    runClick(*keep, i);
}

void unbindAllPickRows() { bindings().clear(); }

void dropPendingStart(const QString& rowName)
{
    const auto it = bindings().constFind(rowName);
    if (it != bindings().constEnd() && (*it)->state.clickCount == 1) (*it)->state.clickCount = 2;
}

} // namespace vs
