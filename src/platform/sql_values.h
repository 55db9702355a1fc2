#pragma once
// How a stored value is converted and compared: numbers told from texts, dates and times as the
// ISO text SQLite's date functions read, and the equality a find criterion uses.
#include <QString>
#include <QVariant>

namespace vp {

// A value held as a number (booleans too), integer or not.
bool isNumberValue(const QVariant& v);
bool isIntegerValue(const QVariant& v);
// The text a value is stored and compared as; dates and times as ISO text.
QString storedText(const QVariant& v);
// The decimal text a number is compared as against a text value: 9 and 9.0 read "9".
QString numberText(const QVariant& v);
// Equality as a find criterion sees it: Null matches nothing; text against a number compares the
// number's decimal text.
bool valuesEqual(const QVariant& stored, const QVariant& wanted);
// A table or column name quoted for SQL text.
QString quoteId(const QString& name);

} // namespace vp
