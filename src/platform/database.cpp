#include "database.h"

#include "error.h"
#include "statement.h"

#include <QFileInfo>

namespace vp {

namespace {

int gLockWaitMs = 5000;

} // namespace

Database::Database(QString path, std::shared_ptr<Connection> conn) : path_(std::move(path)), conn_(std::move(conn)) {}

Database::~Database() { close(); }

std::unique_ptr<Database> Database::open(const QString& path)
{
    if (!QFileInfo::exists(path)) throw VError(err::FileNotFound, QStringLiteral("Could not find file '%1'").arg(path));
    if (emptied(path)) throw emptiedRefusal(path);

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

} // namespace vp
