/*
 * Turns the texts held by controls into numbers and dates, and raises VError for input that cannot
 * be converted. val strips every blank, then reads the longest numeric prefix by hand, so it never
 * fails and gives 0 when there is no number. cint rounds a double and checks that it fits in 16
 * bits. cintText checks the whole text against a pattern, or takes a fast path for plain digits,
 * before handing the number to cint. dateFromText matches one fixed month-day-year form.
 */
#include "convert.h"

#include "error.h"

#include <QRegularExpression>
#include <cmath>

namespace vp {

namespace {

bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(QChar c) { return c >= '0' && c <= '9'; }

[[noreturn]] void typeMismatch() { throw VError(err::TypeMismatch, "Type mismatch"); }

} // namespace

double val(const QString& text)
{
    // Blanks are dropped before scanning, so "1 2" is scanned as "12" and the prefix loop never
    // has to skip blanks.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isBlank(c)) s.append(c);

    // Longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    int i = 0;
    const int n = int(s.size());
    QString num;
    if (i < n && (s[i] == '+' || s[i] == '-')) num.append(s[i++]);
    bool mantissa = false;
    while (i < n && isDigit(s[i])) num.append(s[i++]), mantissa = true;
    if (i < n && s[i] == '.') {
        num.append(s[i++]);
        while (i < n && isDigit(s[i])) num.append(s[i++]), mantissa = true;
    }
    if (!mantissa) return 0;
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        int j = i + 1;
        QString exp = "e";
        if (j < n && (s[j] == '+' || s[j] == '-')) exp.append(s[j++]);
        bool digits = false;
        while (j < n && isDigit(s[j])) exp.append(s[j++]), digits = true;
        if (digits) num.append(exp);
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    return ok ? v : 0;
}

qint16 cint(double v)
{
    if (std::isnan(v)) throw VError(err::Overflow, "Overflow");
    const double whole = std::nearbyint(v); // the default rounding mode: halves to even
    // The range is checked after rounding: 32767.4 rounds to 32767 and passes, while 32767.5
    // rounds to the even 32768 and overflows.
    if (whole < -32768.0 || whole > 32767.0) throw VError(err::Overflow, "Overflow");
    return qint16(whole);
}

qint16 cintText(const QString& text)
{
    // Plain digits, as stored cell indexes are, need no pattern.
    if (!text.isEmpty() && text.size() <= 9) {
        int whole = 0;
        bool digits = true;
        for (QChar c : text) {
            if (!isDigit(c)) {
                digits = false;
                break;
            }
            whole = whole * 10 + (c.unicode() - '0');
        }
        if (digits) {
            if (whole > 32767) throw VError(err::Overflow, "Overflow");
            return qint16(whole);
        }
    }
    // Accepts "5." and ".5" but not a lone ".".
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?\s*$)"));
    const auto m = number.match(text);
    if (!m.hasMatch()) typeMismatch();
    QString t = text.trimmed();
    // The pattern has already limited the text, so a d or D can only be the exponent letter.
    t.replace('d', 'e').replace('D', 'e');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) typeMismatch();
    return cint(v);
}

QDate dateFromText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(R"(^\s*([A-Za-z]{3})\s+(\d{1,2})\s*,\s*(\d{4})\s*$)"));
    static const QStringList months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const auto m = form.match(text);
    if (!m.hasMatch()) typeMismatch();
    // indexOf gives −1 for an unknown month, which becomes 0 here.
    const int month = int(months.indexOf(m.captured(1).toUpper())) + 1;
    if (month == 0) typeMismatch();
    // A day that does not exist, as in "FEB 30, 1996", yields an invalid QDate instead of rolling
    // over into the next month.
    const QDate d(m.captured(3).toInt(), month, m.captured(2).toInt());
    if (!d.isValid()) typeMismatch();
    return d;
}

} // namespace vp
