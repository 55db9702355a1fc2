#pragma once
// A calendar row: 72 cells drawn by one widget from per-cell state. Each cell keeps its own
// colours, caption, tag, tooltip, visibility, place, size, border, alignment and font, and the
// row reports clicks and mouse moves with the cell's index (1 to 72).
#include "controls.h"
#include "kept_caption.h"

#include <QFont>
#include <QWidget>
#include <array>
#include <bitset>
#include <memory>

namespace vp {

constexpr int kCells = 72;

struct Cell {
    // Ordered for size: a window holds some ten thousand of them.
    QString caption;
    QString tag;
    QString tooltip;
    QRect twips; // in the row's panel
    QFont font;
    // The stored row a drawn cell shows, beside its caption key; 0 when none.
    qint64 rowId = 0;
    Colour back = 0xFFFFFF;
    Colour fore = 0xFF0000;
    Align align = Align::Left;
    bool transparent = false;
    bool visible = true;
    bool border = true;
};

class CellRow : public QWidget {
    Q_OBJECT
public:
    explicit CellRow(QWidget* panel);

    // The designed cell 1; cells 2 to 72 are made from it by buildCells.
    void designFirstCell(const Cell& c);
    // Makes cells 2..72 as copies of cell 1, cell k at Left 160 × (k − 1), visible or not.
    void buildCells(bool visible, bool blankCaption);
    bool built() const { return built_; }

    // Cell k, 1..72. An index outside raises VError.
    const Cell& cell(int k) const;

    void setBack(int k, Colour c);
    void setFore(int k, Colour c);
    void setCaption(int k, const QString& s);
    void setTag(int k, const QString& s);
    void setTooltip(int k, const QString& s);
    void setCellVisible(int k, bool on);
    void setCellLeft(int k, int twips);
    void setCellTop(int k, int twips);
    void setCellWidth(int k, int twips); // a negative width raises VError
    void setCellHeight(int k, int twips);
    void setRowId(int k, qint64 id);

    // The visible cell under a point of this widget (the highest index wins where cells
    // overlap), or 0.
    int cellAt(const QPoint& p) const;
    // Widget coordinates of cell k's centre, for tests that click cells.
    QPoint cellCentre(int k) const;

signals:
    void cellClicked(int k);
    void cellMouseMoved(int k);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    Cell& at(int k);
    void changed(int k, bool geometry);
    void wholeUpdate();
    void relayout();
    QRect cellPx(int k) const;
    void placeCells(int from, int to);

    std::array<Cell, kCells> cells_{};
    std::array<QRect, kCells> px_{}; // each cell's place in pixels, in the row's panel
    // Cells whose repaint is asked for and not yet done: a cell changed again before the paint
    // asks for nothing more.
    std::bitset<kCells> dirty_;
    // Each cell's caption as last laid out; made at the first caption painted.
    std::unique_ptr<std::array<KeptCaption, kCells>> captions_;
    KeptCaption& captionOf(int k, int width, Qt::Alignment h);
    bool wholeDirty_ = false;
    bool built_ = false;
    bool layoutPending_ = false;
    QRect boundsPx_;
};

} // namespace vp
