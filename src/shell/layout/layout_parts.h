#pragma once
// The pieces the main window is assembled from, each made from its own table. Every function
// appends the descriptions of its controls in stacking order (later lies on top).
#include "control_list.h"
#include "panel_fields.h"

#include <QStringList>

namespace vs::layout {

// "SSTab1:k", the page of main tab k.
QString onTab(int tab);

// Tab 0: the respondent's and the interviewer's boxes.
void caseFields(SpecList& out);

// Tabs 1 to 6: the cue panel at the top of the tab.
void cuePanel(SpecList& out, int tab);

// One heading of seasons and months, by its element of picHeading.
void heading(SpecList& out, int element);

// The calendar picture of a tab: title, heading, calendar panel (or its viewport), scroll bar
// and the titles of the rows.
void calendarPicture(SpecList& out, int tab);
// Range and steps of the scroll bars of the long calendar panels.
void setScrollRanges(vp::Form& f);

// Names (name, element) of controls, for the keyboard order.
struct ControlRef {
    QString name;
    int index = -1;
};

// The start and end date groups of a tab's data-entry panel, and on tabs 0 to 5 the duration
// group; their fields in keyboard order.
void dateGroups(SpecList& out, int tab, const QString& panel);
void durationGroup(SpecList& out, int tab, const QString& panel);
std::vector<ControlRef> dateFocusOrder(int tab);
// The fields of the date groups stored beside the period (the markers of tabs 2 and 3).
std::vector<DomainField> dateGroupFields(int tab);

// Tabs 0 to 5: data-entry panel, button bar over it, and the tab's type list over both.
void domainPanels(SpecList& out, int tab);

// Tab 6 around the inner tab strip: the questions page, the legend of Picture2(12), and the
// health data-entry panel with its button bar.
QStringList healthTabCaptions();
void healthQuestions(SpecList& out);
void healthLegend(SpecList& out);
void healthPanels(SpecList& out);

// The data-entry fields of a tab in keyboard order, and the tab's buttons.
std::vector<ControlRef> domainFocusOrder(int tab);
std::vector<ControlRef> domainButtons(int tab);
std::vector<ControlRef> healthFocusOrder();
// The health panel's answer boxes with the columns they store: how many, and symptoms worse (1)
// or better (2) than usual.
std::vector<DomainField> healthPanelFields();

// What the table of controls cannot say: the chosen options, the display-only respondent
// boxes, the boxes' display formats, and the keyboard order.
void applyStartingState(vp::Form& f);
void setFocusOrder(vp::Form& f);

} // namespace vs::layout
