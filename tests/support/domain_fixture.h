#pragma once
// One domain's tab of the real program with a case open: the stored rows of its table, its
// calendar cells and its panel, read as the interviewer sees them and as they are stored.
#include "app_fixture.h"

#include "platform/cellrow.h"

#include <QString>
#include <vector>

namespace vt {

class DomainTest : public AppTest {
protected:
    // The domain on tab `tab`, storing in `table`, entered through the panel picture `panel`.
    DomainTest(int tab, QString table, QString panel);

    // Starts the program, opens case 0013-002 and shows the domain's tab.
    void SetUp() override;

    // A column (or an expression over the columns) of the domain's table, from the row `where`
    // picks.
    QString field(const QString& column, const QString& where) const;
    // How many rows the domain's table holds.
    int rows() const;
    const vp::Cell& cell(const QString& row, int k) { return f().row(row)->cell(k); }
    // The panel is open for an entry: its first picture no longer takes clicks and the second,
    // which holds the rows, is hidden.
    bool panelOpen();

    // Cells from..to of `row` drawn in `colour` on both sides with the hidden key `key`.
    void expectDrawn(const QString& row, int from, int to, vp::Colour colour, const QString& key);
    // Cells from..to of `row` drawn as a stored period: blue on blue with the key.
    void expectSaved(const QString& row, int from, int to, const QString& key);
    // The cells of `row` show nothing: their empty look and no caption.
    void expectEmpty(const QString& row, const std::vector<int>& cells);

    const int domainTab;
    const QString domainTable;
    const QString domainPanel;
};

} // namespace vt
