#pragma once
// The SQLite handle shared by a database and the recordsets opened from it. Closing the database
// closes the handle here, so every recordset sees it closed at once.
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

    void close()
    {
        if (handle_) {
            // close_v2 defers the close should a statement still be unfinalized.
            sqlite3_close_v2(handle_);
            handle_ = nullptr;
        }
    }

private:
    sqlite3* handle_;
};

} // namespace vp
