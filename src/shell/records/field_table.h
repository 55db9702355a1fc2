#pragma once
// How a domain's fields are read, shown and emptied. The save, the fill and the clear of every
// domain walk its fields, which its panel plan gives (`panel_fields.h`).
#include "shell/layout/panel_fields.h"
#include "platform/recordset.h"

#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace vs {

// The value a field's control holds, as it is stored; none when the control chooses no value
// (option buttons none of which is set), so that the column is not written.
std::optional<QVariant> readField(const DomainField& f);
// Shows a stored value in the field's control; Null raises VError (the fill skips the field).
void showField(const DomainField& f, const QVariant& v);
// Empties the field's control.
void clearField(const DomainField& f);

// The number at the start of a text, up to the first character that is no part of it: blanks
// before the number are skipped, a blank after its digits ends it. "" and "abc" give 0.
double leadingNumber(const QString& text);

} // namespace vs
