#pragma once
// The one error type of the program: a number and a description (without a trailing period;
// the error report appends one). A plain error's description is a whole sentence for the
// interviewer (a file the store refuses, a date that forms no date) and is shown as it is.
#include <QString>
#include <stdexcept>

namespace vp {

class VError : public std::runtime_error {
public:
    VError(int number, const QString& description, bool plain = false)
        : std::runtime_error(description.toStdString()), number_(number), description_(description), plain_(plain)
    {}
    int number() const { return number_; }
    const QString& description() const { return description_; }
    bool plain() const { return plain_; }

private:
    int number_;
    QString description_;
    bool plain_;
};

// Error numbers used by the platform layer. The database layer passes SQLite's own codes through
// as 3000 + code so that they are told apart from these.
namespace err {
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int InvalidPropertyValue = 380;
constexpr int ControlArrayElementMissing = 340;
constexpr int ObjectNotSet = 91;
constexpr int InvalidUseOfNull = 94;
constexpr int NoCurrentRecord = 3021;
constexpr int RecordDeleted = 3167;
constexpr int UpdateWithoutAddNewOrEdit = 3020;
constexpr int ItemNotFound = 3265;
constexpr int ObjectClosed = 3420;
constexpr int CannotOpenDatabase = 3049;
constexpr int TableNotFound = 3078;
constexpr int FileNotFound = 3024;
constexpr int DatabaseEngine = 3000;
} // namespace err

} // namespace vp
