/*
 * Builds and inspects throwaway SQLite case databases for tests. The constructor creates the file
 * in the temporary directory from the schema script, then optionally runs the demo script. exec
 * and scalar go through run, which opens a fresh connection each call and closes it before
 * returning. damageRootPage looks up a table's root page through scalar, then overwrites bytes in
 * the file directly.
 */
#include "testdb.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

namespace vt {

QString readSourceFile(const QString& relative)
{
    // Paths are resolved against the compile-time VESTORIN_SOURCE_DIR.
    QFile f(QStringLiteral(VESTORIN_SOURCE_DIR) + "/" + relative);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + relative.toStdString());
    return QString::fromUtf8(f.readAll());
}

namespace {
void run(const QString& path, const QString& sql, QString* firstValue)
{
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, which is how the constructor gets an empty database.
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("cannot open test db");
    if (firstValue) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            const std::string m = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw std::runtime_error(m);
        }
        firstValue->clear();
        // Only the first row is stepped, so no row or a NULL leaves the empty string.
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
            *firstValue = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    } else {
        char* err = nullptr;
        // sqlite3_exec runs every statement in the script, whereas the prepare branch compiles
        // only the first.
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string m = err ? err : "sql error";
            sqlite3_free(err);
            sqlite3_close(db);
            throw std::runtime_error(m);
        }
    }
    sqlite3_close(db);
}
} // namespace

TempDatabase::TempDatabase(bool demo)
{
    path_ = dir_.path() + "/Orbenka.mdb";
    run(path_, readSourceFile("db/schema.sql"), nullptr);
    if (demo) run(path_, readSourceFile("db/demo.sql"), nullptr);
}

void TempDatabase::exec(const QString& sql) const { run(path_, sql, nullptr); }

QString TempDatabase::scalar(const QString& sql) const
{
    QString v;
    run(path_, sql, &v);
    return v;
}

void TempDatabase::damageRootPage(const QString& table) const
{
    const int page = scalar("PRAGMA page_size").toInt();
    const int root = scalar("SELECT rootpage FROM sqlite_master WHERE name='" + table + "'").toInt();
    QFile f(path_);
    // ASSERT_TRUE returns from this void function on failure, so nothing is written.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so root page 3 with 4096-byte pages starts at offset 8192.
    f.seek(qint64(root - 1) * page);
    f.write(QByteArray(64, '\x7f'));
}

} // namespace vt
