#pragma once
// Conversions between the texts the controls hold and numbers and dates.
#include <QDate>
#include <QString>

namespace vp {

// The numeric value of a text: the number written at its start, with blanks (spaces, tabs, line
// breaks) anywhere in it skipped. An optional sign, digits, a decimal point and an exponent
// (E or D) are read; reading stops at the first other character. A text that does not begin with
// a number, the empty one included, gives 0. "7 1/2" reads as "71/2" and gives 71.
double val(const QString& text);

// Whole 16-bit number nearest to `v`, halves rounded to the even neighbour (2.5 → 2, 3.5 → 4).
// A result outside −32768..32767 (or no number at all) raises VError(Overflow).
qint16 cint(double v);

// A text such as a caption "18" as a 16-bit number. Blanks around the number are allowed; the
// rest must be one decimal number (sign, digits, point, exponent), otherwise VError(TypeMismatch).
// The number is then converted as cint does.
qint16 cintText(const QString& text);

// A date written "MMM d, yyyy": a three-letter English month abbreviation (any case), blanks,
// the day number (one or two digits), a comma, optional blanks and a four-digit year, e.g.
// "MAR 5, 1997" or "jan 11,1996". Blanks around the whole text are ignored. Anything else — a
// two-digit year, an empty or non-numeric year ("JAN 11,", "MAR 5, P"), a day that does not
// exist in its month ("FEB 30, 1996"), an unknown month — raises VError(TypeMismatch).
QDate dateFromText(const QString& text);

} // namespace vp
