// The main window's controls, tab by tab, in stacking order: what a tab shows from the top
// (cue panel or case boxes, calendar picture) down to its data-entry panel and the button bar
// lying over it.
#include "main_layout.h"

#include "layout_parts.h"
#include "shell/layout/control_names.h"

#include <QTabBar>

namespace vs {

namespace {

using namespace layout;

const QStringList kTabCaptions = {"Landmark Events", "Residence", "HH Composition", "Employment",
                                  "No Employer",     "Time Away", "Health History"};
constexpr int kTabRow = 295; // 520 hundredths of a millimetre; the pages' contents start lower, at 480
constexpr int kHealthTab = 6;

vp::TabStrip* tabStrip(vp::Form& f, const QString& name, const QStringList& captions, bool bottom, QWidget* parent,
                       QRect rect, Colour back)
{
    auto* tabs = new vp::TabStrip(captions, bottom, kTabRow, parent);
    tabs->setBackColour(back);
    tabs->bar()->setFont(vp::windowFont(parent->font()));
    f.add(tabs, name);
    vp::setTwipsRect(tabs, rect);
    return tabs;
}

// A heading's box reaches down over the panel under it: only its season and month boxes cover
// what lies beneath, so that both show whole.
void showOnlyItsBoxes(QWidget* heading)
{
    QRegion boxes;
    for (const QWidget* label : heading->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        boxes += label->geometry();
    heading->setMask(boxes);
}

void maskHeadings(QWidget* container)
{
    for (QWidget* w : container->findChildren<vp::Picture*>())
        if (w->objectName().startsWith("picHeading(")) showOnlyItsBoxes(w);
}

// Tab 0 is what the window first shows; the other pages are built when first needed.
void buildTab(vp::Form& f, Numbering& numbering, int tab)
{
    const auto place = [&f, tab](SpecList& out) {
        if (tab == 0)
            f.build(out.specs());
        else
            f.buildLater(onTab(tab), out.specs());
        out.clear();
    };
    SpecList out(numbering);
    if (tab == 0)
        caseFields(out);
    else
        cuePanel(out, tab);

    if (tab == kHealthTab) {
        // The inner strip lies under the health calendar and data-entry panel.
        place(out);
        f.whenBuilt(onTab(tab),
                    [&f, tab] {
                        tabStrip(f, "SSTab2", healthTabCaptions(), true, f.container(onTab(tab)),
                                 {0, 2880, 11880, 5115}, vp::syscolour::ButtonFace);
                    },
                    {"SSTab2"});
        healthQuestions(out);
    }

    calendarPicture(out, tab);
    if (tab == kHealthTab)
        healthPanels(out);
    else
        domainPanels(out, tab);
    place(out);
    f.whenBuilt(onTab(tab), [&f, tab] { maskHeadings(f.container(onTab(tab))); });
}

} // namespace

namespace layout {
QString onTab(int tab) { return "SSTab1:" + QString::number(tab); }
} // namespace layout

void buildMainLayout(vp::Form& f)
{
    QWidget* client = f.window();
    client->setFont(vp::windowFont(client->font()));
    auto* pages = tabStrip(f, "SSTab1", kTabCaptions, false, client, {0, 0, 11960, 8085}, colour::Silver);
    QObject::connect(pages, &vp::TabStrip::pageWanted, pages, [&f](int tab) { f.buildNow(onTab(tab)); });

    Numbering numbering;
    for (int tab = 0; tab <= kHealthTab; ++tab) buildTab(f, numbering, tab);

    // The heading of the cue panels lies on the window over the tab strip; the tab switch
    // shows it on tabs 1 to 6.
    SpecList out(numbering);
    heading(out, 2);
    f.build(out.specs());
    QWidget* cueHeading = f.get(ctl::picHeading, 2);
    showOnlyItsBoxes(cueHeading);
    cueHeading->hide();
    cueHeading->raise();

    setScrollRanges(f);
    applyStartingState(f);
    setFocusOrder(f);
}

} // namespace vs
