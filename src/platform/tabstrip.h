#pragma once
// A tabbed control: one page per tab, each covering the whole control (the tab row lies inside
// it), a change event carrying the previous tab that fires whenever the selected tab really
// changes (also when the program selects it), and a per-tab enabled flag that keeps the user
// from choosing that tab.
#include "controls.h"

#include <QTabBar>
#include <vector>

namespace vp {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    TabStrip(const QStringList& captions, bool tabsAtBottom, int tabRowTwips, QWidget* parent = nullptr);

    int tab() const { return current_; }
    void setTab(int t); // raises VError for a tab that does not exist
    int count() const { return int(pages_.size()); }
    QWidget* page(int t) const;
    void setTabEnabledFlag(int t, bool on);
    bool tabEnabledFlag(int t) const;
    QTabBar* bar() const { return bar_; }
    void setBackColour(Colour c);

signals:
    void tabChanged(int previousTab);
    // A page is about to be shown: what it holds must exist by then.
    void pageWanted(int tab);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void select(int t);
    QTabBar* bar_;
    std::vector<Picture*> pages_;
    int current_ = 0;
    bool bottom_;
    int tabRowTwips_;
    bool selecting_ = false;
};

} // namespace vp
