#pragma once
// The stored fields of the domain panels. Each line of the panel plan that lays a field out also
// names the column it stores, so the save, the fill, the clear and the start's check of the case
// file all take the fields from the plan.
#include "shell/layout/control_names.h"

#include <QString>
#include <QStringList>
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
    DomainField(QString field, vp::ControlName control, int index = -1, FieldKind kind = FieldKind::Text,
                QStringList options = {})
        : field(std::move(field)), control(control), index(index), kind(kind), options(std::move(options))
    {}
    QString field; // the column
    vp::ControlName control; // the control array
    int index = -1;
    FieldKind kind = FieldKind::Text;
    QStringList options; // Options: the stored value of each button in turn
    QString cleared; // what the panel's clear puts in (a drop-down list's default item)
};

namespace layout {
// The fields of the panel of tab `tab` that store a column: the date groups' (markers), then
// the field box's in the plan's order; on the health tab its answer boxes.
std::vector<DomainField> panelFields(int tab);
// Their columns.
QStringList panelColumns(int tab);
} // namespace layout

} // namespace vs
