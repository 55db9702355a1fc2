#pragma once
// Dynaset recordsets over SQLite: the rows of one table in query order, a current row, and at
// most one pending row (added or opened for editing) that Update writes. Values are bound as
// parameters; nothing is spliced into SQL text.
#include "database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace vp {

class Connection;
class Statement;

// Edit modes of a recordset.
enum EditMode { EditNone = 0, EditInProgress = 1, EditAdd = 2 };

// The query a recordset is opened on: every row of `table` (its columns by name), filtered by
// `where` whose "?" are bound to `params` in order, sorted by `orderBy` (a column list) with
// ties broken by insertion order. An empty `where` takes all rows; an empty `orderBy` gives
// insertion order.
struct Query {
    QString table;
    QString where;
    QVariantList params;
    QString orderBy;
};

class Recordset {
public:
    // Opens a dynaset. A missing table raises VError.
    static std::unique_ptr<Recordset> open(const Database& db, const Query& q);
    // Every row of a table, in insertion order.
    static std::unique_ptr<Recordset> openTable(const Database& db, const QString& table);

    // Navigation. After opening, the current row is the first (or EOF when there is none).
    bool eof() const;
    bool bof() const;
    int recordCount() const; // 0 exactly when there are no rows
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // The current row's field, or the pending row's while one is pending. Field names compare
    // case-insensitively, as the table's columns do. A Null value is an invalid QVariant.
    // No current row raises VError (NoCurrentRecord); an unknown name raises VError (ItemNotFound),
    // told as a column the file no longer has.
    QVariant field(const QString& name) const;
    // Writes into the pending row; with nothing pending raises VError.
    void setField(const QString& name, const QVariant& value);

    int editMode() const { return editMode_; }
    void addNew(); // a new pending row, every field Null
    void edit(); // opens the current row; no current row raises VError
    // Writes the pending row (insert or update by rowid); nothing pending raises VError. A stored
    // row gone meanwhile raises RecordDeleted, a table or column gone TableNotFound or
    // ItemNotFound, in plain words (the action then counts as refused by a damaged file); the row
    // stays pending.
    void update();
    void cancelUpdate(); // drops the pending row
    // A pending edit whose row another program deleted meanwhile (update raised RecordDeleted)
    // becomes a pending new row holding the same values: the next update stores them as a new row.
    void keepAsNewRow();
    void
    deleteRow(); // deletes the current stored row (a pending edit ends only when it is gone); no current row raises VError

    // Finds the first row whose `fieldName` equals `value` exactly (text compared
    // case-sensitively) and makes it current; NoMatch tells whether none did (the current row
    // then stays where it was).
    void findFirst(const QString& fieldName, const QVariant& value);
    bool noMatch() const { return noMatch_; }

    // The stored row behind the current record (its rowid); no current row raises VError.
    qint64 currentRowId() const;
    // Makes the stored row with this rowid current; false (position unchanged) when it is not
    // among the recordset's rows.
    bool findRowId(qint64 rowId);

    // Raises VError (ItemNotFound, in plain words) for the first of `names` that the rows read
    // lack: a column dropped from the file since the program started. A write is about to need
    // them, so the action counts it as a write refused by a damaged file.
    void requireColumns(const QStringList& names) const;

    // Columns in table order.
    const std::vector<QString>& columns() const { return columns_; }

    // True when this recordset was opened on `q`, holds no pending row, and nothing has been
    // written to the file since it was opened (by any recordset or by another program), so that
    // opening `q` again would give the same rows.
    bool sameAsReopened(const Query& q) const;

private:
    Recordset() = default;
    // The steps of open after the select's first row: the columns it names, then its rows.
    void nameColumns(const Statement& st);
    void readRows(Statement& st, bool more);
    int columnIndex(const QString& name) const;
    void write(const std::vector<size_t>& written);
    void requireOpen() const;
    void requireCurrent() const;

    std::shared_ptr<Connection> conn_;
    QString table_;
    Query query_;
    qint64 changesAtOpen_ = -1;
    qint64 dataVersionAtOpen_ = -1;
    std::vector<QString> columns_;
    struct Row {
        qint64 rowid;
        std::vector<QVariant> values;
        bool deleted = false;
    };
    std::vector<Row> rows_;
    int pos_ = 0; // index into rows_; rows_.size() is EOF, -1 is BOF
    int editMode_ = EditNone;
    std::vector<QVariant> pending_;
    std::vector<bool> dirty_;
    bool noMatch_ = false;
};

} // namespace vp
