/*
 * Wraps SQLite prepared statements and turns engine failures into VErrors. A store refusal (busy,
 * locked, read-only, full, damaged, unreachable) becomes a plain sentence naming the file and is
 * passed to noteRefusal, so later steps of the same action fail at once. A statement built on a
 * Connection first checks for such a refusal, reuses a prepared statement the connection kept for
 * the same SQL text, and gives it back on destruction while the connection is open; one built on a
 * bare handle is finalized. Values are bound by their QVariant type and read back as qlonglong,
 * double, QString, QByteArray or Null, and schemaProblem rewords failures caused by a dropped
 * table or column.
 */
#include "statement.h"

#include "action.h"
#include "sql_values.h"

#include <QFileInfo>
#include <QStringList>

namespace vp {

namespace {

// What the interviewer is told when the store refuses: which file, what happened, that the work
// on screen is kept, and what to do.
QString refusalText(int code, const QString& file, const QString& engineText)
{
    const QString kept = QStringLiteral("  Nothing was stored, and the work on screen is kept.");
    // The engine calls a file deleted (or moved away) under an open connection read-only.
    if (code == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("The case file %1 has been deleted, so nothing can be saved in it.").arg(file) + kept;
    // Masking keeps the primary code of an extended one, so every SQLITE_BUSY variant reads as
    // busy; SQLITE_READONLY_DBMOVED is tested first because it would mask to SQLITE_READONLY.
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

VError refusal(int code, const QString& file, const QString& engineText)
{
    // The number is DatabaseEngine plus the extended code, which report.cpp subtracts again to
    // tell refusals apart.
    VError e(err::DatabaseEngine + code, refusalText(code, file, engineText), true);
    // Later steps of the same action fail at once with it, without waiting on the file again.
    noteRefusal(e);
    return e;
}

const QString kEmptied = QStringLiteral("the file is empty");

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

} // namespace

QString fileOf(sqlite3* db)
{
    // A null handle or a connection with no file name gives an empty text.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return QString::fromUtf8(file ? file : "");
}

bool emptied(const QString& file)
{
    const QFileInfo info(file);
    // Only a file that exists with zero bytes counts; an empty path never does.
    return !file.isEmpty() && info.exists() && info.size() == 0;
}

VError emptiedRefusal(const QString& file) { return refusal(SQLITE_CORRUPT, file, kEmptied); }

VError engineError(sqlite3* db)
{
    const int code = sqlite3_extended_errcode(db);
    const QString text = QString::fromUtf8(sqlite3_errmsg(db));
    // An error that is not itself a refusal is still told as a damaged file when the file has been
    // emptied, rather than in the engine's words.
    if (!isStoreRefusal(code)) {
        if (emptied(fileOf(db))) return refusal(SQLITE_CORRUPT, fileOf(db), kEmptied);
        return VError(err::DatabaseEngine + code, text);
    }
    return refusal(code, fileOf(db), text);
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

// ---- Statement ---------------------------------------------------------------------------------

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) { prepare(sql.toUtf8()); }

Statement::Statement(Connection& conn, const QString& sql) : db_(conn.handle()), conn_(&conn), text_(sql.toUtf8())
{
    // The refusal check comes first, so a step after a refusal fails without touching the file.
    throwIfRefused();
    stmt_ = conn.takeKept(text_);
    if (!stmt_) prepare(text_);
}

Statement::~Statement()
{
    // Only a statement built on a Connection that is still open is kept for reuse; the bare-handle
    // constructor leaves conn_ null, so its statement is always finalized.
    if (conn_ && conn_->isOpen())
        conn_->keep(text_, stmt_);
    else
        sqlite3_finalize(stmt_);
}

void Statement::bind(int index, const QVariant& v)
{
    int rc = SQLITE_OK;
    // Order of cases: invalid is Null; texts, dates and times go as text, with a date or time
    // whose text is empty bound as Null; bytes as a blob; integer types (booleans as 1 and 0) as
    // int64; other numbers as double; any remaining null variant as Null; everything else as its
    // toString text.
    if (!v.isValid()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QTime ||
               v.typeId() == QMetaType::QDateTime) {
        // A null QString is still an empty text, never Null: only an invalid QVariant is Null.
        if (v.typeId() != QMetaType::QString && storedText(v).isEmpty())
            rc = sqlite3_bind_null(stmt_, index);
        else
            rc = bindText(index, storedText(v));
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `bytes` is
        // destroyed when the branch ends.
        rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    } else if (isIntegerValue(v)) {
        rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
    } else if (isNumberValue(v)) {
        rc = sqlite3_bind_double(stmt_, index, v.toDouble());
    } else if (v.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        rc = bindText(index, v.toString());
    }
    if (rc != SQLITE_OK) throw engineError(db_);
}

bool Statement::step()
{
    // True for a row, false when done; any other result code is thrown as engineError.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw engineError(db_);
}

QByteArrayView Statement::textAt(int i) const
{
    // SQLite gives a null pointer for a Null column; it becomes an empty view, since column_bytes
    // is then 0.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return QByteArrayView(p ? p : "", sqlite3_column_bytes(stmt_, i));
}

QVariant Statement::column(int i) const
{
    // A Null column becomes an invalid QVariant, the form Recordset uses for Null.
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

void Statement::prepare(const QByteArray& text)
{
    throwIfRefused();
    // The error is read before finalizing, while the handle still reports this failure, and stmt_
    // is cleared so no stale pointer stays behind.
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt_, nullptr) != SQLITE_OK) {
        VError e = engineError(db_);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw e;
    }
}

int Statement::bindText(int index, const QString& s)
{
    const QByteArray u = s.toUtf8();
    // An empty text passes "" rather than a possibly null pointer, because SQLite binds a null
    // pointer as Null and the value must stay empty text.
    return sqlite3_bind_text64(stmt_, index, u.isEmpty() ? "" : u.constData(), sqlite3_uint64(u.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

qint64 dataVersion(Connection& c)
{
    Statement st(c, QStringLiteral("PRAGMA data_version"));
    return st.step() ? st.column(0).toLongLong() : -1;
}

// ---- How a refused statement is told ------------------------------------------------------------

VError schemaProblem(sqlite3* h, const QString& table, const std::vector<QString>& columns, const VError& e)
{
    // A plain error has already been put in words and passes through unchanged.
    if (e.plain()) return e;
    QStringList have;
    try {
        // Built on the bare handle, so this lookup skips the refusal check and is finalized at
        // once; if it fails, a plain refusal wins, otherwise the original error is kept.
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
    // From "no such column: Age" the name "Age" is taken; only when the table really lacks it is
    // the error retold as a dropped column, otherwise the engine's text stays.
    if (e.description().startsWith(noSuchColumn)) {
        const QString named = e.description().mid(noSuchColumn.size()).trimmed();
        if (!named.isEmpty() && !have.contains(named, Qt::CaseInsensitive)) return columnGone(fileOf(h), table, named);
    }
    return e;
}

VError refusedWrite(const VError& e)
{
    // A write meeting a dropped table or column is noted as a damaged-file refusal, so the rest of
    // the action fails at once; the error itself is returned as it came.
    if (e.plain() && (e.number() == err::TableNotFound || e.number() == err::ItemNotFound))
        noteRefusal(VError(err::DatabaseEngine + SQLITE_CORRUPT, e.description(), true));
    return e;
}

} // namespace vp
