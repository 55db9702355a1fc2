#pragma once
// A second program's hold on the case file: BEGIN EXCLUSIVE keeps every other connection out
// until it is released (or the holder goes away).
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace vt {

class OtherProgram {
public:
    explicit OtherProgram(const QString& path)
    {
        sqlite3_open(path.toUtf8().constData(), &db_);
        char* err = nullptr;
        if (sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, &err) != SQLITE_OK) {
            ADD_FAILURE() << "could not hold the file: " << (err ? err : "");
            sqlite3_free(err);
        }
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() { release(); }
    void release()
    {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace vt
