#include "cellrow.h"

#include "action.h"
#include "error.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace vp {

namespace {
void checkIndex(int k)
{
    if (k < 1 || k > kCells)
        throw VError(err::ControlArrayElementMissing, QString("Control array element '%1' doesn't exist").arg(k));
}
} // namespace

CellRow::CellRow(QWidget* panel) : QWidget(panel)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    placeCells(1, kCells);
}

void CellRow::placeCells(int from, int to)
{
    for (int k = from; k <= to; ++k) px_[size_t(k - 1)] = twipsToPx(cells_[size_t(k - 1)].twips);
}

void CellRow::designFirstCell(const Cell& c)
{
    cells_[0] = c;
    changed(1, true);
}

void CellRow::buildCells(bool visible, bool blankCaption)
{
    if (built_) return;
    for (int k = 2; k <= kCells; ++k) {
        Cell c = cells_[0];
        c.twips.moveLeft(cells_[k - 2].twips.left() + 160);
        c.visible = visible;
        if (blankCaption) c.caption.clear();
        cells_[k - 1] = c;
    }
    built_ = true;
    changed(0, true);
}

const Cell& CellRow::cell(int k) const
{
    checkIndex(k);
    return cells_[k - 1];
}

Cell& CellRow::at(int k)
{
    checkIndex(k);
    return cells_[k - 1];
}

// A value set again as it is changes nothing on screen and asks for no repaint.
void CellRow::setBack(int k, Colour c)
{
    Cell& cell = at(k);
    if (cell.back == c && !cell.transparent) return;
    cell.back = c;
    cell.transparent = false;
    changed(k, false);
}

void CellRow::setFore(int k, Colour c)
{
    Cell& cell = at(k);
    if (cell.fore == c) return;
    cell.fore = c;
    changed(k, false);
}

void CellRow::setCaption(int k, const QString& s)
{
    Cell& cell = at(k);
    if (cell.caption == s) return;
    cell.caption = s;
    changed(k, false);
}

void CellRow::setTag(int k, const QString& s) { at(k).tag = s; }
void CellRow::setTooltip(int k, const QString& s) { at(k).tooltip = s; }
void CellRow::setRowId(int k, qint64 id) { at(k).rowId = id; }

void CellRow::setCellVisible(int k, bool on)
{
    if (at(k).visible == on) return;
    at(k).visible = on;
    changed(k, true);
}

void CellRow::setCellLeft(int k, int twips)
{
    at(k).twips.moveLeft(twips);
    changed(k, true);
}

void CellRow::setCellTop(int k, int twips)
{
    at(k).twips.moveTop(twips);
    changed(k, true);
}

void CellRow::setCellWidth(int k, int twips)
{
    if (twips < 0) throw VError(err::InvalidPropertyValue, "Invalid property value");
    at(k).twips.setWidth(twips);
    changed(k, true);
}

void CellRow::setCellHeight(int k, int twips)
{
    if (twips < 0) throw VError(err::InvalidPropertyValue, "Invalid property value");
    at(k).twips.setHeight(twips);
    changed(k, true);
}

void CellRow::changed(int k, bool geometry)
{
    if (geometry) {
        // Pixels are worked out once per change, not on every paint and hit test.
        if (k >= 1)
            placeCells(k, k);
        else
            placeCells(1, kCells);
        if (!layoutPending_) {
            layoutPending_ = true;
            QMetaObject::invokeMethod(
                this, [this] { relayout(); }, Qt::QueuedConnection);
        }
        wholeUpdate();
        return;
    }
    if (!layoutPending_ && k >= 1) {
        // One repaint asked for per cell until it is painted; a hidden row is painted whole when
        // shown, so nothing is kept for it.
        if (wholeDirty_ || dirty_[size_t(k - 1)] || !isVisible()) return;
        dirty_[size_t(k - 1)] = true;
        update(cellPx(k).translated(-boundsPx_.topLeft()));
    } else {
        wholeUpdate();
    }
}

void CellRow::wholeUpdate()
{
    if (wholeDirty_ || !isVisible()) return;
    wholeDirty_ = true;
    update();
}

QRect CellRow::cellPx(int k) const { return px_[size_t(k - 1)]; }

void CellRow::relayout()
{
    layoutPending_ = false;
    QRect bounds;
    QRegion visibleArea;
    // Visible cells that touch along one band join into one rectangle first: a region built from
    // a few rectangles is much quicker to make than one built from 72.
    QRect run;
    for (int k = 1; k <= kCells; ++k) {
        const QRect r = cellPx(k);
        bounds = bounds.united(r);
        if (!cells_[k - 1].visible || !r.isValid()) continue;
        if (run.isValid() && r.top() == run.top() && r.bottom() == run.bottom() && r.left() <= run.right() + 1 &&
            r.right() >= run.left() - 1) {
            run = run.united(r);
            continue;
        }
        if (run.isValid()) visibleArea += run;
        run = r;
    }
    if (run.isValid()) visibleArea += run;
    boundsPx_ = bounds;
    setGeometry(bounds);
    if (visibleArea.isEmpty()) {
        // An empty mask would mean "no mask": a row with no visible cell takes no input at all.
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        clearMask();
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setMask(visibleArea.translated(-bounds.topLeft()));
    }
    wholeUpdate();
}

int CellRow::cellAt(const QPoint& p) const
{
    const QPoint inPanel = p + geometry().topLeft();
    for (int k = kCells; k >= 1; --k)
        if (cells_[k - 1].visible && cellPx(k).contains(inPanel)) return k;
    return 0;
}

QPoint CellRow::cellCentre(int k) const
{
    if (layoutPending_) const_cast<CellRow*>(this)->relayout();
    checkIndex(k);
    const QRect r = cellPx(k);
    return r.center() - geometry().topLeft();
}

void CellRow::paintEvent(QPaintEvent* e)
{
    dirty_.reset();
    wholeDirty_ = false;
    QPainter p(this);
    const QPoint origin = geometry().topLeft();
    // Only the cells the paint reaches are drawn (one changed cell repaints that cell).
    const QRegion& reached = e->region();
    // A child widget paints through a whole-pixel translation into its window; that keeps pixels
    // exact as no transformation does.
    const QTransform& t = p.deviceTransform();
    const bool pixelExact = devicePixelRatio() == 1 && t.type() <= QTransform::TxTranslate &&
        t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
    for (int k = 1; k <= kCells; ++k) {
        const Cell& c = cells_[k - 1];
        if (!c.visible) continue;
        const QRect r = cellPx(k).translated(-origin);
        if (r.isEmpty() || !reached.intersects(r)) continue;
        if (pixelExact && c.border && r.width() >= 3 && r.height() >= 3) {
            // The same pixels as a filled cell outlined with a one-pixel pen, drawn as fills.
            if (!c.transparent) {
                p.fillRect(r, Qt::black);
                p.fillRect(r.adjusted(1, 1, -1, -1), toQColor(c.back));
            } else {
                p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
                p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
                p.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
                p.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
            }
        } else {
            if (!c.transparent) p.fillRect(r, toQColor(c.back));
            if (c.border) {
                p.setPen(Qt::black);
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
        }
        // A caption in its cell's own colour on its filled cell shows nothing.
        if (!c.caption.isEmpty() && (c.transparent || c.fore != c.back)) {
            const QRect textRect = r.adjusted(1, 0, -1, 0);
            p.setPen(toQColor(c.fore));
            p.setFont(c.font);
            const Qt::Alignment h = horizontalOf(c.align);
            captionOf(k, textRect.width(), h).draw(p, textRect, c.caption, h, c.font);
        }
    }
}

KeptCaption& CellRow::captionOf(int k, int width, Qt::Alignment h)
{
    const Cell& c = cells_[k - 1];
    if (!captions_) captions_ = std::make_unique<std::array<KeptCaption, kCells>>();
    KeptCaption& l = (*captions_)[size_t(k - 1)];
    // A caption as on the cell before (a period's key along its cells) shares its layout.
    if (!l.laidFor(c.caption, width, h, c.font) && k > 1 &&
        (*captions_)[size_t(k - 2)].laidFor(c.caption, width, h, c.font))
        l = (*captions_)[size_t(k - 2)];
    return l;
}

void CellRow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    // Each click on a cell is one user action (see action.h), whatever row and domain it is.
    UserAction action;
    if (const int k = cellAt(e->position().toPoint())) emit cellClicked(k);
}

void CellRow::mouseMoveEvent(QMouseEvent* e)
{
    if (const int k = cellAt(e->position().toPoint())) emit cellMouseMoved(k);
}

bool CellRow::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const int k = cellAt(he->pos());
        if (k && !cells_[k - 1].tooltip.isEmpty())
            QToolTip::showText(he->globalPos(), cells_[k - 1].tooltip, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

} // namespace vp
