#pragma once
// The save every domain shares: the entered period, the domain's own fields, the computed
// indexes and dates, the update and the redraw of the tab's rows.
#include "platform/recordset.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace vs {

struct FieldSource {
    QString field;
    // The value to write; none: the column keeps what the row holds (Null in a new row).
    std::function<std::optional<QVariant>()> value;
};

// Saves the row pending in the tab's slot. Each field write is one step: a failure is reported
// under `errTitle` and the others still go on. With nothing pending, or when the update is
// refused, it reports once and returns false without redrawing, so the panel keeps what was typed;
// so too when the row lacks a column the panel fills (dropped from the file meanwhile). A stored
// row another program deleted while it was open is stored as a new row of the case, and the
// interviewer is told so.
// With `endReadAsStart` the end fields are read as start fields are (see writeComputedPeriod).
bool saveRecord(int tab, const QString& errTitle, bool withDuration, const std::vector<FieldSource>& fields,
                bool endReadAsStart = false);

} // namespace vs
