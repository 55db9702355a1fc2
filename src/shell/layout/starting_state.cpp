// The parts of the starting state that are not a property of a single control description.
#include "layout_parts.h"
#include "shell/layout/control_names.h"

namespace vs::layout {

namespace {

struct DisplayFormat {
    vp::ControlName box;
    const char* format;
};

const DisplayFormat kFormats[] = {
    {ctl::txtIWDate, "ddddd"},
    {ctl::txtIWSTime, "hh:mm AM/PM"},
    {ctl::txtLanETime, "hh:mm AM/PM"},
    {ctl::txtIWETime, "hh:mm AM/PM"},
};

// The respondent's details come from the case file and are shown only.
const struct {
    vp::ControlName box;
    int index = -1;
} kDisplayOnly[] = {{ctl::txtSampleID}, {ctl::txtName}, {ctl::txtAddress, 0}, {ctl::txtAddress, 1}};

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
    for (int q = 1; q <= 4; ++q)
        f.whenMade(ctl::optNo, q, [&f, q] { f.get<vp::OptionButton>(ctl::optNo, q)->setValue(true); });
    for (const auto& r : kDisplayOnly) {
        auto* box = f.get<QLineEdit>(r.box, r.index);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    for (const DisplayFormat& d : kFormats) f.get(d.box)->setProperty("displayFormat", QString(d.format));
    // Nothing on the tabs works without a case; opening one enables both strips.
    f.get(ctl::SSTab1)->setEnabled(false);
    f.whenMade(ctl::SSTab2, [&f] { f.get(ctl::SSTab2)->setEnabled(false); });
}

namespace {

// The order over the controls made so far; run again whenever a page is built, it comes out the
// same as over the whole window built at once.
void chainMade(vp::Form& f)
{
    QWidget* previous = nullptr;
    const auto link = [&](const ControlRef& r) {
        if (f.byName().made(r.name, r.index)) chain(previous, f.byName().get(r.name, r.index));
    };
    for (int tab = 0; tab <= 5; ++tab)
        for (const ControlRef& r : domainFocusOrder(tab)) link(r);
    for (const ControlRef& r : healthFocusOrder()) link(r);
    for (const ControlRef& r : kCaseFields) link(r);
    for (int tab = 0; tab <= 6; ++tab)
        for (const ControlRef& r : domainButtons(tab)) link(r);
}

} // namespace

void setFocusOrder(vp::Form& f)
{
    chainMade(f);
    for (int tab = 1; tab <= 6; ++tab)
        if (!f.isBuilt(onTab(tab))) f.whenBuilt(onTab(tab), [&f] { chainMade(f); });
}

} // namespace vs::layout
