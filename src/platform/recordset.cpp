#include "recordset.h"

#include "error.h"
#include "sql_values.h"
#include "statement.h"

#include <QStringList>

#include <algorithm>

namespace vp {

namespace {

// Index of the first non-deleted row after `from`, or rows.size() when there is none.
template <class Rows>
int nextLive(const Rows& rows, int from)
{
    for (int i = from + 1; i < int(rows.size()); ++i)
        if (!rows[size_t(i)].deleted) return i;
    return int(rows.size());
}

// Index of the last non-deleted row before `from`, or -1 when there is none.
template <class Rows>
int previousLive(const Rows& rows, int from)
{
    for (int i = std::min(from, int(rows.size())) - 1; i >= 0; --i)
        if (!rows[size_t(i)].deleted) return i;
    return -1;
}

// The stored values of one row by rowid, or an empty list when it is gone.
std::vector<QVariant> fetchRow(Connection& c, const QString& table, qint64 rowid)
{
    Statement st(c, QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteId(table)));
    st.bind(1, QVariant(qlonglong(rowid)));
    std::vector<QVariant> values;
    if (st.step()) {
        values.reserve(size_t(st.columnCount()));
        for (int i = 0; i < st.columnCount(); ++i) values.push_back(st.column(i));
    }
    return values;
}

// rowid last in the order keeps ties in insertion order and makes every row addressable.
QString selectText(const Query& q)
{
    QString sql = QStringLiteral("SELECT rowid, * FROM %1").arg(quoteId(q.table));
    if (!q.where.trimmed().isEmpty()) sql += QStringLiteral(" WHERE (%1)").arg(q.where);
    sql += QStringLiteral(" ORDER BY ");
    if (!q.orderBy.trimmed().isEmpty()) sql += q.orderBy + QStringLiteral(", ");
    sql += QStringLiteral("rowid");
    return sql;
}

// The columns are named by the query itself; the table's own list is read only when the query is
// refused, to tell a table gone since the start in plain words.
std::unique_ptr<Statement> prepareSelect(Connection& conn, const Query& q)
{
    try {
        return std::make_unique<Statement>(conn, selectText(q));
    } catch (const VError& e) {
        throw schemaProblem(conn.handle(), q.table, {}, e);
    }
}

void bindParams(Statement& st, const QVariantList& params)
{
    if (st.parameterCount() != params.size())
        throw VError(err::DatabaseEngine + SQLITE_RANGE,
                     QStringLiteral("The query has %1 parameters but %2 values were given")
                         .arg(st.parameterCount())
                         .arg(params.size()));
    for (int i = 0; i < params.size(); ++i) st.bind(i + 1, params[i]);
}

// The first row stepped to; false when there is none. A kept statement meets a dropped table only
// at its first step, so the step is watched as the prepare is.
bool firstStep(Statement& st, Connection& conn, const QString& table)
{
    try {
        return st.step();
    } catch (const VError& e) {
        throw schemaProblem(conn.handle(), table, {}, e);
    }
}

} // namespace

// ---- Recordset ---------------------------------------------------------------------------------

std::unique_ptr<Recordset> Recordset::open(const Database& db, const Query& q)
{
    std::shared_ptr<Connection> conn = db.connection();
    if (!conn || !conn->isOpen()) throw closedError();

    std::unique_ptr<Recordset> rs(new Recordset());
    rs->conn_ = conn;
    rs->table_ = q.table;
    rs->query_ = q;
    rs->changesAtOpen_ = sqlite3_total_changes64(conn->handle());
    rs->dataVersionAtOpen_ = dataVersion(*conn);

    const std::unique_ptr<Statement> st = prepareSelect(*conn, q);
    bindParams(*st, q.params);
    const bool any = firstStep(*st, *conn, q.table);
    rs->nameColumns(*st);
    rs->readRows(*st, any);
    rs->pos_ = 0;
    return rs;
}

// Named after the first step: a kept statement is prepared again there when the table's columns
// changed meanwhile.
void Recordset::nameColumns(const Statement& st)
{
    for (int c = 1; c < st.columnCount(); ++c) columns_.push_back(st.columnName(c));
}

void Recordset::readRows(Statement& st, bool more)
{
    const size_t n = columns_.size();
    // A text equal to the one above it in its column shares that one's value.
    std::vector<QByteArray> aboveBytes(n);
    std::vector<QVariant> above(n);
    for (; more; more = st.step()) {
        Row row{st.column(0).toLongLong(), {}, false};
        row.values.reserve(n);
        for (size_t c = 0; c < n; ++c) {
            const int i = int(c) + 1;
            const int type = st.columnType(i);
            if (type != SQLITE_TEXT) {
                row.values.push_back(type == SQLITE_NULL ? QVariant() : st.column(i));
                above[c] = QVariant();
                continue;
            }
            const QByteArrayView bytes = st.textAt(i);
            if (above[c].isValid() && bytes == aboveBytes[c]) {
                row.values.push_back(above[c]);
                continue;
            }
            row.values.push_back(QVariant(QString::fromUtf8(bytes)));
            QByteArray& kept = aboveBytes[c];
            kept.resize(bytes.size());
            std::copy(bytes.begin(), bytes.end(), kept.data());
            above[c] = row.values.back();
        }
        rows_.push_back(std::move(row));
    }
}

std::unique_ptr<Recordset> Recordset::openTable(const Database& db, const QString& table)
{
    return open(db, Query{table, QString(), QVariantList(), QString()});
}

bool Recordset::sameAsReopened(const Query& q) const
{
    if (!conn_ || !conn_->isOpen() || editMode_ != EditNone) return false;
    if (q.table != query_.table || q.where != query_.where || q.params != query_.params || q.orderBy != query_.orderBy)
        return false;
    sqlite3* h = conn_->handle();
    if (sqlite3_total_changes64(h) != changesAtOpen_) return false;
    try {
        return dataVersion(*conn_) == dataVersionAtOpen_;
    } catch (const VError&) {
        return false; // opening again tells what the store says
    }
}

void Recordset::requireOpen() const
{
    if (!conn_ || !conn_->isOpen()) throw closedError();
}

void Recordset::requireCurrent() const
{
    requireOpen();
    if (pos_ < 0 || pos_ >= int(rows_.size()) || rows_[size_t(pos_)].deleted)
        throw VError(err::NoCurrentRecord, QStringLiteral("No current record"));
}

int Recordset::columnIndex(const QString& name) const
{
    // Names are mostly given as the table spells them; that is the quick comparison.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == name) return int(i);
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return int(i);
    // The file had every column the program uses when it started: one missing from the rows read
    // since was dropped meanwhile.
    throw columnGone(fileOf(conn_ ? conn_->handle() : nullptr), table_, name);
}

bool Recordset::eof() const
{
    requireOpen();
    return pos_ >= int(rows_.size());
}

bool Recordset::bof() const
{
    requireOpen();
    // An empty set is at both ends at once.
    return pos_ < 0 || (eof() && recordCount() == 0);
}

int Recordset::recordCount() const
{
    requireOpen();
    int count = 0;
    for (const Row& r : rows_)
        if (!r.deleted) ++count;
    return count;
}

// Moving away from a pending row drops it unwritten, as a dynaset does.
void Recordset::moveFirst()
{
    requireOpen();
    cancelUpdate();
    pos_ = nextLive(rows_, -1);
}

void Recordset::moveLast()
{
    requireOpen();
    cancelUpdate();
    const int last = previousLive(rows_, int(rows_.size()));
    pos_ = last < 0 ? int(rows_.size()) : last;
}

void Recordset::moveNext()
{
    requireOpen();
    if (pos_ >= int(rows_.size())) throw VError(err::NoCurrentRecord, QStringLiteral("No current record"));
    cancelUpdate();
    pos_ = nextLive(rows_, pos_);
}

void Recordset::movePrevious()
{
    requireOpen();
    if (pos_ < 0 || bof()) throw VError(err::NoCurrentRecord, QStringLiteral("No current record"));
    cancelUpdate();
    pos_ = previousLive(rows_, pos_);
}

QVariant Recordset::field(const QString& name) const
{
    requireOpen();
    const int i = columnIndex(name);
    if (editMode_ != EditNone) return pending_[size_t(i)];
    requireCurrent();
    return rows_[size_t(pos_)].values[size_t(i)];
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    requireOpen();
    const int i = columnIndex(name);
    if (editMode_ == EditNone)
        throw VError(err::UpdateWithoutAddNewOrEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit"));
    pending_[size_t(i)] = value;
    dirty_[size_t(i)] = true;
}

void Recordset::addNew()
{
    requireOpen();
    pending_.assign(columns_.size(), QVariant());
    dirty_.assign(columns_.size(), false);
    editMode_ = EditAdd;
}

void Recordset::edit()
{
    requireCurrent();
    pending_ = rows_[size_t(pos_)].values;
    dirty_.assign(columns_.size(), false);
    editMode_ = EditInProgress;
}

void Recordset::write(const std::vector<size_t>& written)
{
    sqlite3* h = conn_->handle();
    if (editMode_ == EditAdd) {
        QString sql = QStringLiteral("INSERT INTO %1").arg(quoteId(table_));
        if (written.empty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList names, marks;
            for (size_t i : written) {
                names << quoteId(columns_[i]);
                marks << QStringLiteral("?");
            }
            sql += QStringLiteral(" (%1) VALUES (%2)")
                       .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        Statement st(*conn_, sql);
        for (size_t k = 0; k < written.size(); ++k) st.bind(int(k) + 1, pending_[written[k]]);
        st.step();

        const qint64 rowid = sqlite3_last_insert_rowid(h);
        // Read back what was stored, so that the column types' conversions show.
        std::vector<QVariant> values = fetchRow(*conn_, table_, rowid);
        if (values.size() != columns_.size()) values = pending_;
        const bool atEnd = pos_ >= int(rows_.size());
        rows_.push_back(Row{rowid, std::move(values), false});
        // The current row stays the one before AddNew; the new row is not made current.
        if (atEnd) pos_ = int(rows_.size());
    } else {
        requireCurrent();
        Row& row = rows_[size_t(pos_)];
        if (!written.empty()) {
            QStringList sets;
            for (size_t i : written) sets << quoteId(columns_[i]) + QStringLiteral(" = ?");
            Statement st(*conn_,
                         QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                             .arg(quoteId(table_), sets.join(QStringLiteral(", "))));
            int k = 1;
            for (size_t i : written) st.bind(k++, pending_[i]);
            st.bind(k, QVariant(qlonglong(row.rowid)));
            st.step();
            // A row removed behind our back is not reported as written; the edit stays pending.
            if (sqlite3_changes(h) == 0)
                throw VError(err::RecordDeleted,
                             QStringLiteral("The record was deleted from the case file %1 by another program while "
                                            "it was open here, so it could not be stored.")
                                 .arg(fileOf(h)),
                             true);

            std::vector<QVariant> values = fetchRow(*conn_, table_, row.rowid);
            if (values.size() == columns_.size()) row.values = std::move(values);
        }
    }
}

void Recordset::update()
{
    requireOpen();
    if (editMode_ == EditNone)
        throw VError(err::UpdateWithoutAddNewOrEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit"));
    sqlite3* h = conn_->handle();

    std::vector<size_t> written;
    std::vector<QString> writtenNames;
    for (size_t i = 0; i < dirty_.size(); ++i)
        if (dirty_[i]) {
            written.push_back(i);
            writtenNames.push_back(columns_[i]);
        }
    try {
        write(written);
    } catch (const VError& e) {
        // A table or a column dropped meanwhile is named; nothing was written.
        throw refusedWrite(schemaProblem(h, table_, writtenNames, e));
    }
    cancelUpdate();
}

void Recordset::keepAsNewRow()
{
    requireOpen();
    if (editMode_ != EditInProgress)
        throw VError(err::UpdateWithoutAddNewOrEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit"));
    // The row is no longer in the file; every value it held goes into the new one.
    if (pos_ >= 0 && pos_ < int(rows_.size())) rows_[size_t(pos_)].deleted = true;
    for (size_t i = 0; i < pending_.size(); ++i)
        if (pending_[i].isValid()) dirty_[i] = true;
    editMode_ = EditAdd;
}

void Recordset::requireColumns(const QStringList& names) const
{
    requireOpen();
    try {
        for (const QString& name : names) columnIndex(name);
    } catch (const VError& e) {
        throw refusedWrite(e);
    }
}

void Recordset::cancelUpdate()
{
    requireOpen();
    pending_.clear();
    dirty_.clear();
    editMode_ = EditNone;
}

void Recordset::deleteRow()
{
    requireCurrent();
    Row& row = rows_[size_t(pos_)];
    try {
        Statement st(*conn_, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteId(table_)));
        st.bind(1, QVariant(qlonglong(row.rowid)));
        st.step();
    } catch (const VError& e) {
        throw refusedWrite(schemaProblem(conn_->handle(), table_, {}, e));
    }
    // A pending edit ends only once the delete has gone through: a refused delete keeps it.
    cancelUpdate();
    row.deleted = true;
}

void Recordset::findFirst(const QString& fieldName, const QVariant& value)
{
    requireOpen();
    const int c = columnIndex(fieldName);
    cancelUpdate();
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].deleted && valuesEqual(rows_[i].values[size_t(c)], value)) {
            pos_ = int(i);
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;
}

qint64 Recordset::currentRowId() const
{
    requireCurrent();
    return rows_[size_t(pos_)].rowid;
}

bool Recordset::findRowId(qint64 rowId)
{
    requireOpen();
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].deleted && rows_[i].rowid == rowId) {
            cancelUpdate();
            pos_ = int(i);
            return true;
        }
    }
    return false;
}

} // namespace vp
