#pragma once
// A second program's hold on the case file: BEGIN EXCLUSIVE keeps every other connection out
// until it is released (or the holder goes away).
#include "platform/database.h"

#include <QFile>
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

// A refusal by a held file is told after a short wait while it lives; the program's own wait
// comes back after.
class ShortLockWait {
public:
    ShortLockWait() { vp::Database::setLockWait(100); }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;
    ~ShortLockWait() { vp::Database::setLockWait(5000); }
};

// Marks the file read-only in a way that holds for every user, root included: a write format
// version above 2 makes the engine open it for reading only.
inline void makeReadOnly(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(18);
    f.write("\x03", 1);
    f.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace vt
