/*
 * Moves a domain field's value between its panel control and the stored row, with the conversion
 * chosen by the field's kind. readField gives what a save writes, showField puts a stored value
 * back into the control, and clearField empties it. An options field is a run of buttons starting
 * at the field's index, one button for each entry of options.
 */
#include "shell/records/field_table.h"

#include "shell/window/main_window.h"
#include "shell/records/record_open.h"
#include "platform/controls.h"
#include "platform/convert.h"

namespace vs {

namespace {
// Button k of an options field is element index + k of the control array.
vp::OptionButton* option(const DomainField& f, int k) { return ui().get<vp::OptionButton>(f.control, f.index + k); }
} // namespace

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    qsizetype end = i;
    if (end < text.size() && (text.at(end) == u'+' || text.at(end) == u'-')) ++end;
    bool point = false;
    while (end < text.size() &&
           ((text.at(end).isDigit() && text.at(end).unicode() < 128) || (text.at(end) == u'.' && !point))) {
        if (text.at(end) == u'.') point = true;
        ++end;
    }
    return vp::val(text.mid(i, end - i));
}

std::optional<QVariant> readField(const DomainField& f)
{
    switch (f.kind) {
    case FieldKind::Text:
        return ui().text(f.control, f.index);
    case FieldKind::Number:
        return vp::val(ui().text(f.control, f.index));
    case FieldKind::LeadingNumber:
        return leadingNumber(ui().text(f.control, f.index));
    case FieldKind::Date:
        try {
            return vp::dateFromText(ui().text(f.control, f.index));
        } catch (const vp::VError&) {
            // Unreadable date text gives a Null date value instead of raising, so the save still
            // writes the column.
            return QVariant(QMetaType(QMetaType::QDate));
        }
    case FieldKind::Options:
        for (int k = 0; k < f.options.size(); ++k)
            if (option(f, k)->value()) return f.options.at(k);
        // None chosen writes nothing: an opened row keeps a stored value no button stands for.
        return std::nullopt;
    }
    // A kind not handled above reads as no value, so its column is not written.
    return std::nullopt;
}

void showField(const DomainField& f, const QVariant& v)
{
    switch (f.kind) {
    case FieldKind::Options: {
        // fieldText raises on Null before any button changes, so the buttons keep their state. A
        // stored text that matches no option clears every button.
        const QString stored = fieldText(v);
        for (int k = 0; k < f.options.size(); ++k) option(f, k)->setValue(f.options.at(k) == stored);
        return;
    }
    case FieldKind::Date:
        (void)fieldText(v);
        ui().setText(f.control, QLocale::c().toString(v.toDate(), "MMM d, yyyy").toUpper(), f.index);
        return;
    default:
        ui().setText(f.control, fieldText(v), f.index);
    }
}

void clearField(const DomainField& f)
{
    // Fields other than options take their own `cleared` text, which need not be empty.
    if (f.kind != FieldKind::Options) return ui().setText(f.control, f.cleared, f.index);
    for (int k = 0; k < f.options.size(); ++k) option(f, k)->setValue(false);
}

} // namespace vs
