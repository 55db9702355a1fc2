// The parts of the starting state that are not a property of a single control description.
#include "layout_parts.h"

namespace vs::layout {

namespace {

struct DisplayFormat {
    const char* box;
    const char* format;
};

const DisplayFormat kFormats[] = {
    {"txtIWDate", "ddddd"},
    {"txtIWSTime", "hh:mm AM/PM"},
    {"txtLanETime", "hh:mm AM/PM"},
    {"txtIWETime", "hh:mm AM/PM"},
};

// The respondent's details come from the case file and are shown only.
const ControlRef kDisplayOnly[] = {{"txtSampleID"}, {"txtName"}, {"txtAddress", 0}, {"txtAddress", 1}};

const ControlRef kCaseFields[] = {{"txtID"},      {"txtIWName"},   {"txtIWDate"},
                                  {"txtIWSTime"}, {"txtLanETime"}, {"txtIWETime"}};

void chain(QWidget*& previous, QWidget* next)
{
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
}

} // namespace

void applyStartingState(vp::Form& f)
{
    for (int q = 1; q <= 4; ++q) f.get<vp::OptionButton>("optNo", q)->setValue(true);
    for (const ControlRef& r : kDisplayOnly) {
        auto* box = f.get<QLineEdit>(r.name, r.index);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    for (const DisplayFormat& d : kFormats) f.get(d.box)->setProperty("displayFormat", QString(d.format));
    // Nothing on the tabs works without a case; opening one enables both strips.
    f.get("SSTab1")->setEnabled(false);
    f.get("SSTab2")->setEnabled(false);
}

void setFocusOrder(vp::Form& f)
{
    QWidget* previous = nullptr;
    for (int tab = 0; tab <= 5; ++tab)
        for (const ControlRef& r : domainFocusOrder(tab)) chain(previous, f.get(r.name, r.index));
    for (const ControlRef& r : healthFocusOrder()) chain(previous, f.get(r.name, r.index));
    for (const ControlRef& r : kCaseFields) chain(previous, f.get(r.name, r.index));
    for (int tab = 0; tab <= 6; ++tab)
        for (const ControlRef& r : domainButtons(tab)) chain(previous, f.get(r.name, r.index));
}

} // namespace vs::layout
