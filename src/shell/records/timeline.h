#pragma once
// The draw procedure every domain's timeline shares: reopen the slot on the case's rows, clear
// the rows, then draw each stored period in the order the query returns them.
#include "shell/state/case_state.h"
#include "shell/drawing/cell_drawing.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace vs {

struct StoredPeriod {
    int start = 0; // SIndex as stored
    int end = 0; // EIndex as stored
    QString key; // the EIndex text a drawn cell carries
    qint64 rowId = 0; // the stored row
    CellSpan span; // the cells to paint, clipped to the calendar
    bool startOnCalendar() const { return start >= 1 && start <= 72; }
};

// A row whose indexes cannot be read, or lie wholly off the calendar, is skipped; so is a row
// whose drawing fails. Such rows are told of in one message per user action, naming each table,
// its rows and what is wrong, and each table only once per case opening. A query the store
// refuses is reported and leaves the rows as they were.
void drawCaseRows(RecordsetSlot& slot, const vp::Query& q, const QString& errTitle,
                  const std::function<void()>& clearRows,
                  const std::function<void(vp::Recordset&, const StoredPeriod&)>& drawOne);
// A case is being opened: its undrawable rows are told of afresh.
void forgetUndrawnReports();

// Stored rows a draw could not show, gathered over one user action so that opening a case
// tells of them in one message, table by table, and only once per case opening (kept for the
// window's life, see window_life.h).
struct Undrawn {
    QString table;
    QString wrong; // what is wrong with them
    QStringList rows;
};
struct UndrawnReport {
    QString title;
    std::vector<Undrawn> pending;
    QSet<QString> reported;
};

// Rows of one table that a walk over the stored rows could not show, told as drawCaseRows tells
// its own: with the other undrawable rows of the user action in one message, each table once per
// case opening. A domain walking rows of its own (a code no row shows) gathers them here.
class UndrawnRows {
public:
    UndrawnRows(QString table, QString errTitle) : table_(std::move(table)), title_(std::move(errTitle)) {}
    // One row not shown because of `wrong`; `row` names it in the message.
    void add(const QString& wrong, const QString& row);
    // Hands the rows gathered to the action's message (nothing when none were added).
    void tell() const;

private:
    QString table_;
    QString title_;
    std::vector<std::pair<QString, QStringList>> found_; // what is wrong, and the rows
};

// A stored value as the message names it: its text (the first 20 characters), "empty" or
// "binary data".
QString storedValueText(const QVariant& v);

} // namespace vs
