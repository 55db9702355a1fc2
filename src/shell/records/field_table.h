#pragma once
// A domain's panel fields as one table: which column each control holds and how its text is
// read, shown and emptied. The save, the fill and the clear of every domain walk this table.
#include "platform/recordset.h"

#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace vs {

enum class FieldKind {
    Text, // stored as typed; an empty box stores ""
    Number, // the number the text begins with, blanks skipped ("2 1/2" is 21)
    LeadingNumber, // the number the text begins with, up to the first blank after it ("7 1/2" is 7)
    Date, // a date typed "MMM d, yyyy"; a text that forms no date stores Null
    Options, // option buttons control(index), control(index + 1), … standing for `options`; none chosen
    // leaves the column as it stands (Null in a new row)
};

struct DomainField {
    DomainField(QString field, QString control, int index = -1, FieldKind kind = FieldKind::Text,
                QStringList options = {})
        : field(std::move(field)), control(std::move(control)), index(index), kind(kind), options(std::move(options))
    {}
    QString field; // the column
    QString control; // the control array
    int index = -1;
    FieldKind kind = FieldKind::Text;
    QStringList options; // Options: the stored value of each button in turn
    QString cleared; // what the panel's clear puts in (a drop-down list's default item)
};

// A marker list of tab `tab` (start or end marker letter), put back on "X" when the panel is
// emptied: a drop-down list holds no empty text.
DomainField markerField(const QString& field, const QString& control, int tab);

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
