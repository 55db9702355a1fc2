/*
 * Gives each domain test the program with case 0013-002 open on the domain's tab, and reads the
 * domain both ways: stored rows through SQL on its table, and drawn cells through the calendar
 * rows. expectSaved is expectDrawn with the saved blue, and expectEmpty checks cells against the
 * season colour of their own index.
 */
#include "domain_fixture.h"

#include "platform/controls.h"
#include "shell/calendar/cell_colours.h"

namespace vt {

DomainTest::DomainTest(int tab, QString table, QString panel)
    : domainTab(tab), domainTable(std::move(table)), domainPanel(std::move(panel))
{}

void DomainTest::SetUp()
{
    AppTest::SetUp();
    ASSERT_TRUE(openCase("0013-002"));
    // The tab is selected only when it is not already the one shown.
    if (w().SSTab1().tab() != domainTab) selectTab(domainTab);
}

QString DomainTest::field(const QString& column, const QString& where) const
{
    // The column and condition are pasted into the SQL as written, so field("PerNum", "SIndex =
    // 1") runs SELECT PerNum FROM <table> WHERE SIndex = 1.
    return scalar("SELECT " + column + " FROM " + domainTable + " WHERE " + where);
}

int DomainTest::rows() const { return scalar("SELECT count(*) FROM " + domainTable).toInt(); }

bool DomainTest::panelOpen()
{
    return !f().get<vp::Picture>(domainPanel, 0)->enabledFlag() && f().get(domainPanel, 1)->isHidden();
}

void DomainTest::expectDrawn(const QString& row, int from, int to, vp::Colour colour, const QString& key)
{
    for (int k = from; k <= to; ++k) {
        // Each check names the row and cell, so a failure shows which cell of the range is wrong.
        EXPECT_EQ(cell(row, k).back, colour) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).fore, colour) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).caption, key) << row.toStdString() << " " << k;
    }
}

void DomainTest::expectSaved(const QString& row, int from, int to, const QString& key)
{
    expectDrawn(row, from, to, vs::CellColour::SavedBlue, key);
}

void DomainTest::expectEmpty(const QString& row, const std::vector<int>& cells)
{
    for (int k : cells) {
        // Only the back colour and the caption are checked here; the fore colour is not.
        EXPECT_EQ(cell(row, k).back, vs::seasonColour(k)) << row.toStdString() << " " << k;
        EXPECT_EQ(cell(row, k).caption, "") << row.toStdString() << " " << k;
    }
}

} // namespace vt
