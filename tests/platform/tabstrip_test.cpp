// The tab strip in a shown window: its change event (with the previous tab, for the program's
// own selections too, and only for real changes), the pages shown, the per-tab enabled flag
// against the user's mouse, and controls on pages keeping their own visibility.
#include "support/error_of.h"
#include "platform/error.h"
#include "platform/form.h"
#include "platform/tabstrip.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using vp::VError;

using vt::errorOf;

// A four-tab strip filling a shown window, its tab row at the top or the bottom; every change
// event is recorded with the previous tab it carries.
class TabStripTest : public ::testing::Test {
protected:
    void make(bool tabsAtBottom, bool showNow = true)
    {
        strip = new vp::TabStrip({"Interview", "Residence", "Household", "Job"}, tabsAtBottom, 375, &window);
        strip->setGeometry(0, 0, 600, 400);
        strip->show();
        QObject::connect(strip, &vp::TabStrip::tabChanged, [this](int previous) { previousTabs.push_back(previous); });
        window.resize(600, 400);
        window.move(0, 0);
        if (showNow) showWindow();
    }

    void showWindow()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // A click on tab t of the bar, delivered to whatever lies on top there.
    void clickTab(int t)
    {
        QCoreApplication::processEvents();
        QTabBar* bar = strip->bar();
        const QPoint global = bar->mapToGlobal(bar->tabRect(t).center());
        QWidget* top = QApplication::widgetAt(global);
        if (!top) top = window.childAt(window.mapFromGlobal(global));
        ASSERT_NE(top, nullptr);
        QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFromGlobal(global));
    }

    // "0100": which pages are on the screen.
    QString pagesShown() const
    {
        QString s;
        for (int t = 0; t < strip->count(); ++t) s += strip->page(t)->isVisible() ? '1' : '0';
        return s;
    }

    QWidget window;
    vp::TabStrip* strip = nullptr;
    std::vector<int> previousTabs;
};

using Previous = std::vector<int>;

TEST_F(TabStripTest, ProgramSelectionFiresWithThePreviousTabOnlyOnARealChange)
{
    make(false);
    EXPECT_EQ(strip->tab(), 0);
    EXPECT_EQ(pagesShown(), "1000");

    strip->setTab(2);
    EXPECT_EQ(previousTabs, Previous({0}));
    EXPECT_EQ(strip->tab(), 2);
    EXPECT_EQ(strip->bar()->currentIndex(), 2);
    EXPECT_EQ(pagesShown(), "0010");

    strip->setTab(2);
    EXPECT_EQ(previousTabs, Previous({0})) << "selecting the tab shown changes nothing";

    strip->setTab(0);
    EXPECT_EQ(previousTabs, Previous({0, 2}));
    EXPECT_EQ(pagesShown(), "1000");

    for (int bad : {-1, 4}) EXPECT_EQ(errorOf([&] { strip->setTab(bad); }), vp::err::InvalidPropertyValue) << bad;
    EXPECT_EQ(previousTabs, Previous({0, 2}));
    EXPECT_EQ(strip->tab(), 0);
}

TEST_F(TabStripTest, TheUserPicksEnabledTabsOnlyWhileTheProgramMayPickAny)
{
    for (bool bottom : {false, true}) {
        SCOPED_TRACE(bottom ? "tabs at the bottom" : "tabs at the top");
        previousTabs.clear();
        delete strip;
        make(bottom);

        clickTab(1);
        EXPECT_EQ(strip->tab(), 1);
        EXPECT_EQ(previousTabs, Previous({0}));
        EXPECT_EQ(pagesShown(), "0100");
        clickTab(1);
        EXPECT_EQ(previousTabs, Previous({0}));

        strip->setTabEnabledFlag(2, false);
        EXPECT_FALSE(strip->tabEnabledFlag(2));
        clickTab(2);
        EXPECT_EQ(strip->tab(), 1);
        EXPECT_EQ(previousTabs, Previous({0}));
        EXPECT_EQ(pagesShown(), "0100");

        strip->setTab(2);
        EXPECT_EQ(strip->tab(), 2);
        EXPECT_EQ(previousTabs, Previous({0, 1}));
        EXPECT_EQ(pagesShown(), "0010");

        strip->setTabEnabledFlag(2, true);
        clickTab(3);
        clickTab(2);
        EXPECT_EQ(previousTabs, Previous({0, 1, 2, 3}));
    }
}

TEST_F(TabStripTest, DisablingTheTabShownKeepsItShown)
{
    make(false);
    strip->setTab(1);
    previousTabs.clear();

    for (int t = 1; t < strip->count(); ++t) strip->setTabEnabledFlag(t, false);
    EXPECT_EQ(strip->tab(), 1);
    EXPECT_EQ(strip->bar()->currentIndex(), 1);
    EXPECT_EQ(pagesShown(), "0100");
    EXPECT_TRUE(previousTabs.empty());

    clickTab(0);
    EXPECT_EQ(strip->tab(), 0);
    EXPECT_EQ(previousTabs, Previous({1}));
}

TEST_F(TabStripTest, ControlsOnPagesKeepTheirOwnVisibility)
{
    // Built before the window is ever shown, as the main window's controls are.
    make(false, false);
    vp::Form form(&window);
    form.add(strip, "SSTab1");
    auto label = [&](const char* name, bool visible) {
        return form.build(vp::ControlSpec{.kind = vp::Kind::Label,
                                          .name = name,
                                          .parent = "SSTab1:2",
                                          .rect = {150, 600, 1500, 300},
                                          .caption = name,
                                          .visible = visible});
    };
    QWidget* shownLabel = label("lblShown", true);
    QWidget* hiddenLabel = label("lblHidden", false);
    EXPECT_FALSE(shownLabel->isHidden());
    EXPECT_TRUE(hiddenLabel->isHidden());
    showWindow();

    EXPECT_FALSE(shownLabel->isHidden());
    EXPECT_FALSE(shownLabel->isVisible()) << "its page is not shown";
    EXPECT_TRUE(hiddenLabel->isHidden());

    // Changed while the page is not shown, the flag reads back as set.
    shownLabel->setVisible(false);
    hiddenLabel->setVisible(true);
    EXPECT_TRUE(shownLabel->isHidden());
    EXPECT_FALSE(hiddenLabel->isHidden());

    strip->setTab(2);
    EXPECT_FALSE(shownLabel->isVisible());
    EXPECT_TRUE(hiddenLabel->isVisible());
    strip->setTab(3);
    EXPECT_TRUE(shownLabel->isHidden());
    EXPECT_FALSE(hiddenLabel->isHidden());
}

} // namespace
