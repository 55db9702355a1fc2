#pragma once
// A case database: one SQLite file opened read-write, never created, with the checks the start
// makes on it. Recordsets are opened from it (recordset.h).
#include <QString>
#include <QStringList>
#include <memory>

namespace vp {

class Connection;

class Database {
public:
    // Opens an existing database file read-write. A missing file, or one that is not a database,
    // raises VError; no file is ever created.
    static std::unique_ptr<Database> open(const QString& path);
    ~Database();

    bool isOpen() const;
    // Closes the connection; every recordset opened from it ends (any further use raises VError).
    void close();
    bool hasTable(const QString& table) const;
    // The file cannot be written (opened for viewing only).
    bool isReadOnly() const;
    // What the engine's quick check finds wrong with the file; empty when it is sound.
    QStringList quickCheck() const;
    // The columns of a table in table order; empty when there is no such table.
    QStringList columnsOf(const QString& table) const;

    // How long one step waits for a lock another program holds before it is refused
    // (5 seconds; tests use a short wait). Applies to databases opened afterwards.
    static void setLockWait(int ms);
    const QString& path() const { return path_; }

    // Internal: the shared connection the recordsets hold.
    std::shared_ptr<Connection> connection() const { return conn_; }

private:
    Database(QString path, std::shared_ptr<Connection> conn);
    QString path_;
    std::shared_ptr<Connection> conn_;
};

} // namespace vp
