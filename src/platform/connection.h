#pragma once
// The SQLite handle shared by a database and the recordsets opened from it. Closing the database
// closes the handle here, so every recordset sees it closed at once.
#include <QByteArray>
#include <QHash>
#include <sqlite3.h>

namespace vp {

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

} // namespace vp
