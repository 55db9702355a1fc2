#pragma once
// A temporary case database made from db/schema.sql, removed when the test ends.
#include <QString>
#include <QTemporaryDir>

namespace vt {

class TempDatabase {
public:
    // With `demo`, the demo respondents are loaded too.
    explicit TempDatabase(bool demo = true);
    const QString& path() const { return path_; }
    QString dir() const { return dir_.path(); }
    // Runs SQL directly on the file (test fixtures only).
    void exec(const QString& sql) const;
    // The first column of the first row of a query, as text ("" for none or NULL).
    QString scalar(const QString& sql) const;
    // Writes garbage over the first bytes of a table's root page, as a disk fault would: the
    // engine then calls the file damaged when it reads that table.
    void damageRootPage(const QString& table) const;

private:
    QTemporaryDir dir_;
    QString path_;
};

QString readSourceFile(const QString& relative);

} // namespace vt
