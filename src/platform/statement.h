#pragma once
// Statements on the SQLite handle a database and its recordsets share, the statements the handle
// keeps for their next run, and how the engine's failures are told to the interviewer.
#include "error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QVariant>
#include <sqlite3.h>
#include <vector>

namespace vp {

// The SQLite handle shared by a database and the recordsets opened from it. Closing the database
// closes the handle here, so every recordset sees it closed at once.
class Connection {
public:
    explicit Connection(sqlite3* handle) : handle_(handle) {}
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    sqlite3* handle() const { return handle_; }

    // A prepared statement of this text kept from an earlier run, taken out of the keep so that a
    // statement of the same text run meanwhile is prepared apart; nullptr when none is kept.
    sqlite3_stmt* takeKept(const QByteArray& sql)
    {
        const auto it = kept_.find(sql);
        if (it == kept_.end()) return nullptr;
        sqlite3_stmt* st = it.value();
        kept_.erase(it);
        return st;
    }
    // A statement run to its end, kept for the next run of its text: the program asks the same
    // few queries again and again, and preparing them was much of a case's drawing.
    void keep(const QByteArray& sql, sqlite3_stmt* st)
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (!handle_ || kept_.size() >= kMaxKept || kept_.contains(sql)) {
            sqlite3_finalize(st);
            return;
        }
        kept_.insert(sql, st);
    }

    void close()
    {
        for (sqlite3_stmt* st : std::as_const(kept_)) sqlite3_finalize(st);
        kept_.clear();
        if (handle_) {
            // close_v2 defers the close should a statement still be unfinalized.
            sqlite3_close_v2(handle_);
            handle_ = nullptr;
        }
    }

private:
    static constexpr qsizetype kMaxKept = 64;
    sqlite3* handle_;
    QHash<QByteArray, sqlite3_stmt*> kept_;
};

// A prepared statement that is finalized however the scope is left.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql);
    // A statement of the connection's keep: reused when one of this text is kept, and kept again
    // when done with.
    Statement(Connection& conn, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int parameterCount() const { return sqlite3_bind_parameter_count(stmt_); }
    int columnCount() const { return sqlite3_column_count(stmt_); }

    void bind(int index, const QVariant& v);
    // True while a row is produced; a failing step raises the engine's error.
    bool step();

    QString columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }
    int columnType(int i) const { return sqlite3_column_type(stmt_, i); }
    // Column i of this row, a text, as its UTF-8 bytes.
    QByteArrayView textAt(int i) const;
    QVariant column(int i) const;

private:
    void prepare(const QByteArray& text);
    int bindText(int index, const QString& s);

    sqlite3* db_;
    Connection* conn_ = nullptr;
    QByteArray text_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Changes when another connection commits to the file.
qint64 dataVersion(Connection& c);

// The file a handle has open; empty without one.
QString fileOf(sqlite3* db);
// A file emptied to nothing under the program reads to the engine as a database without tables;
// it is a damaged file, not one whose tables were all dropped.
bool emptied(const QString& file);
// The store's refusal of an emptied file, told as a damaged one.
VError emptiedRefusal(const QString& file);
// The engine's last error on this handle: the store's refusal in plain words, or the engine's own.
VError engineError(sqlite3* db);
VError columnGone(const QString& file, const QString& table, const QString& column);
VError closedError();
// A statement on `table` the engine refused with an error of its own, not the store's refusal: a
// table, or one of `columns`, that the file no longer has is told in plain words; any other
// error stays as it was.
VError schemaProblem(sqlite3* h, const QString& table, const std::vector<QString>& columns, const VError& e);
// A write refused because the file lost a table or a column is the refusal of a damaged file: the
// rest of the action touches the file no more, and what ends the program treats the entry as it
// treats one a damaged file refused.
VError refusedWrite(const VError& e);

} // namespace vp
