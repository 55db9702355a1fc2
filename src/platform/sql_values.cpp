#include "sql_values.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace vp {

QString quoteId(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool isNumberValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isIntegerValue(const QVariant& v)
{
    return isNumberValue(v) && v.typeId() != QMetaType::Float && v.typeId() != QMetaType::Double;
}

// Dates and times are stored as ISO text, the form SQLite's own date functions read.
QString storedText(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default:
        return v.toString();
    }
}

// The decimal text a number is compared as against a text value: 9 and 9.0 read "9".
QString numberText(const QVariant& v)
{
    if (isIntegerValue(v)) return QString::number(v.toLongLong());
    const double d = v.toDouble();
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<qlonglong>(d));
    return QString::number(d, 'g', 15);
}

// Equality as a find criterion sees it: Null matches nothing; text against a number compares the
// number's decimal text.
bool valuesEqual(const QVariant& stored, const QVariant& wanted)
{
    if (!stored.isValid() || !wanted.isValid() || stored.isNull() || wanted.isNull()) return false;
    const bool numA = isNumberValue(stored);
    const bool numB = isNumberValue(wanted);
    if (numA && numB) {
        if (isIntegerValue(stored) && isIntegerValue(wanted)) return stored.toLongLong() == wanted.toLongLong();
        return stored.toDouble() == wanted.toDouble();
    }
    if (numA) return numberText(stored) == storedText(wanted);
    if (numB) return storedText(stored) == numberText(wanted);
    if (stored.typeId() == QMetaType::QByteArray && wanted.typeId() == QMetaType::QByteArray)
        return stored.toByteArray() == wanted.toByteArray();
    return storedText(stored) == storedText(wanted);
}

} // namespace vp
