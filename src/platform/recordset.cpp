#include "recordset.h"

#include "action.h"
#include "connection.h"
#include "error.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace vp {

namespace {

int gLockWaitMs = 5000;

// What the interviewer is told when the store refuses: which file, what happened, that the work
// on screen is kept, and what to do.
QString refusalText(int code, const QString& file, const QString& engineText)
{
    const QString kept = QStringLiteral("  Nothing was stored, and the work on screen is kept.");
    // The engine calls a file deleted (or moved away) under an open connection read-only.
    if (code == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("The case file %1 has been deleted, so nothing can be saved in it.").arg(file) + kept;
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("The case file %1 is in use by another program.").arg(file) + kept +
            QStringLiteral("  Try again when the other program has let go of it.");
    case SQLITE_READONLY:
        return QStringLiteral("The case file %1 is read-only, so nothing can be saved in it.").arg(file) + kept;
    case SQLITE_FULL:
        return QStringLiteral("The disk holding the case file %1 is full.").arg(file) + kept +
            QStringLiteral("  Free some space on it and try again.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("The case file %1 is damaged (%2).").arg(file, engineText) + kept +
            QStringLiteral("  Close the program and have the file repaired or restored from a copy.");
    default:
        return QStringLiteral("The case file %1 cannot be reached (%2).").arg(file, engineText) + kept +
            QStringLiteral("  Check that the file and its disk are still there and try again.");
    }
}

QString fileOf(sqlite3* db)
{
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return QString::fromUtf8(file ? file : "");
}

// A file emptied to nothing under the program reads to the engine as a database without tables;
// it is a damaged file, not one whose tables were all dropped.
bool emptied(const QString& file)
{
    const QFileInfo info(file);
    return !file.isEmpty() && info.exists() && info.size() == 0;
}

VError refusal(int code, const QString& file, const QString& engineText)
{
    VError e(err::DatabaseEngine + code, refusalText(code, file, engineText), true);
    // Later steps of the same action fail at once with it, without waiting on the file again.
    noteRefusal(e);
    return e;
}

const QString kEmptied = QStringLiteral("the file is empty");

VError engineError(sqlite3* db)
{
    const int code = sqlite3_extended_errcode(db);
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    if (!isStoreRefusal(code)) {
        if (emptied(fileOf(db))) return refusal(SQLITE_CORRUPT, fileOf(db), kEmptied);
        return VError(err::DatabaseEngine + code, text);
    }
    return refusal(code, fileOf(db), text);
}

const QString kRestore =
    QStringLiteral("  The work on screen is kept.  Close the program and have the file restored from a copy.");

VError tableGone(const QString& file, const QString& table)
{
    return VError(
        err::TableNotFound,
        QStringLiteral("The case file %1 has no table %2 any more, so nothing can be read from or stored in it.")
                .arg(file, table) +
            kRestore,
        true);
}

VError columnGone(const QString& file, const QString& table, const QString& column)
{
    return VError(err::ItemNotFound,
                  QStringLiteral("The case file %1 has no column %2 in its table %3 any more, so nothing can be read "
                                 "from or stored in that column.")
                          .arg(file, column, table) +
                      kRestore,
                  true);
}

VError closedError() { return VError(err::ObjectClosed, QStringLiteral("Object invalid or no longer set")); }

QString quoteId(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isInteger(const QVariant& v)
{
    return isNumber(v) && v.typeId() != QMetaType::Float && v.typeId() != QMetaType::Double;
}

// Dates and times are stored as ISO text, the form SQLite's own date functions read.
QString textOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return v.toString();
    }
}

// The decimal text a number is compared as against a text value: 9 and 9.0 read "9".
QString numberText(const QVariant& v)
{
    if (isInteger(v)) return QString::number(v.toLongLong());
    const double d = v.toDouble();
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qlonglong>(d));
    return QString::number(d, 'g', 15);
}

// Equality as a find criterion sees it: Null matches nothing; text against a number compares the
// number's decimal text.
bool valuesEqual(const QVariant& stored, const QVariant& wanted)
{
    if (!stored.isValid() || !wanted.isValid() || stored.isNull() || wanted.isNull()) return false;
    const bool numA = isNumber(stored);
    const bool numB = isNumber(wanted);
    if (numA && numB) {
        if (isInteger(stored) && isInteger(wanted)) return stored.toLongLong() == wanted.toLongLong();
        return stored.toDouble() == wanted.toDouble();
    }
    if (numA) return numberText(stored) == textOf(wanted);
    if (numB) return textOf(stored) == numberText(wanted);
    if (stored.typeId() == QMetaType::QByteArray && wanted.typeId() == QMetaType::QByteArray)
        return stored.toByteArray() == wanted.toByteArray();
    return textOf(stored) == textOf(wanted);
}

// A prepared statement that is finalized however the scope is left.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql) : db_(db) { prepare(sql.toUtf8()); }
    // A statement of the connection's keep: reused when one of this text is kept, and kept again
    // when done with.
    Statement(Connection& conn, const QString& sql) : db_(conn.handle()), conn_(&conn), text_(sql.toUtf8())
    {
        throwIfRefused();
        stmt_ = conn.takeKept(text_);
        if (!stmt_) prepare(text_);
    }
    ~Statement()
    {
        if (conn_ && conn_->isOpen())
            conn_->keep(text_, stmt_);
        else
            sqlite3_finalize(stmt_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }
    int columnCount() const { return sqlite3_column_count(stmt_); }

    void bind(int index, const QVariant& v)
    {
        int rc = SQLITE_OK;
        if (!v.isValid()) {
            rc = sqlite3_bind_null(stmt_, index);
        } else if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QDate ||
                   v.typeId() == QMetaType::QTime || v.typeId() == QMetaType::QDateTime) {
            // A null QString is still an empty text, never Null: only an invalid QVariant is Null.
            if (v.typeId() != QMetaType::QString && textOf(v).isEmpty())
                rc = sqlite3_bind_null(stmt_, index);
            else
                rc = bindText(index, textOf(v));
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = v.toByteArray();
            rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        } else if (isInteger(v)) {
            rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
        } else if (isNumber(v)) {
            rc = sqlite3_bind_double(stmt_, index, v.toDouble());
        } else if (v.isNull()) {
            rc = sqlite3_bind_null(stmt_, index);
        } else {
            rc = bindText(index, v.toString());
        }
        if (rc != SQLITE_OK) throw engineError(db_);
    }

    // True while a row is produced; a failing step raises the engine's error.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw engineError(db_);
    }

    QString columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

    int columnType(int i) const { return sqlite3_column_type(stmt_, i); }

    // Column i of this row, a text, as its UTF-8 bytes.
    QByteArrayView textAt(int i) const
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return QByteArrayView(p ? p : "", sqlite3_column_bytes(stmt_, i));
    }

    QVariant column(int i) const
    {
        switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, i));
        case SQLITE_TEXT: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
            return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i)));
        }
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
            return QVariant(QByteArray(p, sqlite3_column_bytes(stmt_, i)));
        }
        default:
            return QVariant();
        }
    }

private:
    void prepare(const QByteArray& text)
    {
        throwIfRefused();
        if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK) {
            VError e = engineError(db_);
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
            throw e;
        }
    }

    int bindText(int index, const QString& s)
    {
        const QByteArray u = s.toUtf8();
        return sqlite3_bind_text64(stmt_, index, u.isEmpty() ? "" : u.constData(), sqlite3_uint64(u.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    sqlite3* db_;
    Connection* conn_ = nullptr;
    QByteArray text_;
    sqlite3_stmt* stmt_ = nullptr;
};

// A statement on `table` the engine refused with an error of its own, not the store's refusal: a
// table, or one of `columns`, that the file no longer has is told in plain words; any other
// error stays as it was.
VError schemaProblem(sqlite3* h, const QString& table, const std::vector<QString>& columns, const VError& e)
{
    if (e.plain()) return e;
    QStringList have;
    try {
        Statement info(h, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
        info.bind(1, table);
        while (info.step()) have << info.column(0).toString();
    } catch (const VError& again) {
        return again.plain() ? again : e;
    }
    if (have.isEmpty()) return tableGone(fileOf(h), table);
    for (const QString& c : columns)
        if (!have.contains(c, Qt::CaseInsensitive)) return columnGone(fileOf(h), table, c);
    // A column the query's filter or order names is known only by the engine's words.
    static const QString noSuchColumn = QStringLiteral("no such column: ");
    if (e.description().startsWith(noSuchColumn)) {
        const QString named = e.description().mid(noSuchColumn.size()).trimmed();
        if (!named.isEmpty() && !have.contains(named, Qt::CaseInsensitive)) return columnGone(fileOf(h), table, named);
    }
    return e;
}

// A write refused because the file lost a table or a column is the refusal of a damaged file: the
// rest of the action touches the file no more, and what ends the program treats the entry as it
// treats one a damaged file refused.
VError refusedWrite(const VError& e)
{
    if (e.plain() && (e.number() == err::TableNotFound || e.number() == err::ItemNotFound))
        noteRefusal(VError(err::DatabaseEngine + SQLITE_CORRUPT, e.description(), true));
    return e;
}

// Changes when another connection commits to the file.
qint64 dataVersion(Connection& c)
{
    Statement st(c, QStringLiteral("PRAGMA data_version"));
    return st.step() ? st.column(0).toLongLong() : -1;
}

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

} // namespace

// ---- Database ----------------------------------------------------------------------------------

Database::Database(QString path, std::shared_ptr<Connection> conn) : path_(std::move(path)), conn_(std::move(conn)) {}

Database::~Database() { close(); }

std::unique_ptr<Database> Database::open(const QString& path)
{
    if (!QFileInfo::exists(path)) throw VError(err::FileNotFound, QStringLiteral("Could not find file '%1'").arg(path));
    if (emptied(path)) throw refusal(SQLITE_CORRUPT, path, kEmptied);

    sqlite3* handle = nullptr;
    // Read-write only: a missing file must never be created in its place. The connection is used
    // by one thread only, so the engine need not lock it on every call.
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        VError e = (rc & 0xff) == SQLITE_NOTADB
            ? VError(err::CannotOpenDatabase, QStringLiteral("Unrecognized database format '%1'").arg(path))
            : engineError(handle);
        sqlite3_close(handle);
        throw e;
    }
    auto conn = std::make_shared<Connection>(handle);
    sqlite3_extended_result_codes(handle, 1);
    // One wait for a lock; a user action that meets one does not wait again (see action.h).
    sqlite3_busy_timeout(handle, gLockWaitMs);

    // SQLite reads the file lazily; reading the schema tells a database from any other file.
    try {
        Statement probe(handle, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        probe.step();
    } catch (const VError& e) {
        if (((e.number() - err::DatabaseEngine) & 0xff) == SQLITE_NOTADB)
            throw VError(err::CannotOpenDatabase, QStringLiteral("Unrecognized database format '%1'").arg(path));
        throw;
    }
    // Every write is one statement, on the disk before the call returns.
    if (!sqlite3_db_readonly(handle, "main")) {
        Statement sync(handle, QStringLiteral("PRAGMA synchronous=FULL"));
        sync.step();
    }
    return std::unique_ptr<Database>(new Database(path, std::move(conn)));
}

void Database::setLockWait(int ms) { gLockWaitMs = ms; }
int Database::lockWait() { return gLockWaitMs; }

bool Database::isReadOnly() const
{
    if (!isOpen()) throw closedError();
    return sqlite3_db_readonly(conn_->handle(), "main") == 1;
}

QStringList Database::quickCheck() const
{
    if (!isOpen()) throw closedError();
    Statement st(conn_->handle(), QStringLiteral("PRAGMA quick_check"));
    QStringList problems;
    while (st.step()) {
        const QString line = st.column(0).toString();
        if (line != QLatin1String("ok")) problems << line;
    }
    return problems;
}

QStringList Database::columnsOf(const QString& table) const
{
    if (!isOpen()) throw closedError();
    Statement st(conn_->handle(), QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    st.bind(1, table);
    QStringList names;
    while (st.step()) names << st.column(0).toString();
    return names;
}

bool Database::isOpen() const { return conn_ && conn_->isOpen(); }

void Database::close()
{
    if (conn_) conn_->close();
}

bool Database::hasTable(const QString& table) const
{
    if (!isOpen()) throw closedError();
    Statement st(conn_->handle(),
                 QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') "
                                "AND name = ? COLLATE NOCASE"));
    st.bind(1, table);
    return st.step();
}

// ---- Recordset ---------------------------------------------------------------------------------

std::unique_ptr<Recordset> Recordset::open(const Database& db, const Query& q)
{
    std::shared_ptr<Connection> conn = db.connection();
    if (!conn || !conn->isOpen()) throw closedError();
    sqlite3* h = conn->handle();

    std::unique_ptr<Recordset> rs(new Recordset());
    rs->conn_ = conn;
    rs->table_ = q.table;
    rs->query_ = q;
    rs->changesAtOpen_ = sqlite3_total_changes64(h);
    rs->dataVersionAtOpen_ = dataVersion(*conn);

    // rowid last in the order keeps ties in insertion order and makes every row addressable.
    QString sql = QStringLiteral("SELECT rowid, * FROM %1").arg(quoteId(q.table));
    if (!q.where.trimmed().isEmpty()) sql += QStringLiteral(" WHERE (%1)").arg(q.where);
    sql += QStringLiteral(" ORDER BY ");
    if (!q.orderBy.trimmed().isEmpty()) sql += q.orderBy + QStringLiteral(", ");
    sql += QStringLiteral("rowid");

    // The columns are named by the query itself; the table's own list is read only when the
    // query is refused, to tell a table gone since the start in plain words. A kept statement
    // meets a dropped table only at its first step, so the step is watched as the prepare is.
    std::unique_ptr<Statement> prepared;
    try {
        prepared = std::make_unique<Statement>(*conn, sql);
    } catch (const VError& e) {
        throw schemaProblem(h, q.table, {}, e);
    }
    Statement& st = *prepared;
    if (st.parameterCount() != q.params.size())
        throw VError(err::DatabaseEngine + SQLITE_RANGE,
                     QStringLiteral("The query has %1 parameters but %2 values were given")
                         .arg(st.parameterCount())
                         .arg(q.params.size()));
    for (int i = 0; i < q.params.size(); ++i) st.bind(i + 1, q.params[i]);
    bool more = false;
    try {
        more = st.step();
    } catch (const VError& e) {
        throw schemaProblem(h, q.table, {}, e);
    }
    // Named after the first step: a kept statement is prepared again there when the table's
    // columns changed meanwhile.
    for (int c = 1; c < st.columnCount(); ++c) rs->columns_.push_back(st.columnName(c));
    const size_t n = rs->columns_.size();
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
        rs->rows_.push_back(std::move(row));
    }
    rs->pos_ = 0;
    return rs;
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
