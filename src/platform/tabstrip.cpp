/*
 * Builds a tab bar over a stack of Picture pages, one per caption, each covering the whole
 * control, and keeps the bar's index, the visible page and current_ in step. User clicks reach
 * select through the bar's currentChanged signal, and program changes go through setTab. The
 * selecting_ flag stops the bar's own echo from running select a second time.
 */
#include "tabstrip.h"

#include "action.h"
#include "error.h"

namespace vp {

TabStrip::TabStrip(const QStringList& captions, bool tabsAtBottom, int tabRowTwips, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), bottom_(tabsAtBottom), tabRowTwips_(tabRowTwips)
{
    bar_->setShape(tabsAtBottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    bar_->setExpanding(true);
    bar_->setDrawBase(false);
    for (const QString& c : captions) {
        bar_->addTab(c);
        auto* page = new Picture(this);
        page->setObjectName(objectName() + "#page");
        // Only the first page starts visible, matching current_ of 0.
        page->setVisible(pages_.empty());
        pages_.push_back(page);
    }
    bar_->raise();
    connect(bar_, &QTabBar::currentChanged, this, [this](int t) {
        if (!selecting_) select(t);
    });
}

QWidget* TabStrip::page(int t) const
{
    if (t < 0 || t >= count()) throw VError(err::InvalidPropertyValue, "Invalid property value");
    return pages_[size_t(t)];
}

void TabStrip::setTab(int t)
{
    if (t < 0 || t >= count()) throw VError(err::InvalidPropertyValue, "Invalid property value");
    select(t);
}

void TabStrip::select(int t)
{
    // Selecting the tab already shown emits nothing.
    if (t == current_) return;
    const int previous = current_;
    // Emitted before current_ moves, so handlers still read the old tab from tab().
    emit pageWanted(t);
    current_ = t;
    selecting_ = true;
    bar_->setCurrentIndex(t);
    selecting_ = false;
    for (int i = 0; i < count(); ++i) pages_[size_t(i)]->setVisible(i == t);
    bar_->raise();
    // A change of tab, with all it settles and draws, is one user action (see action.h).
    UserAction action;
    emit tabChanged(previous);
}

void TabStrip::setTabEnabledFlag(int t, bool on)
{
    // Called only to validate t, raising VError when it is out of range.
    page(t);
    // Qt moves the selection off a tab being disabled; here the tab shown stays shown.
    selecting_ = true;
    bar_->setTabEnabled(t, on);
    bar_->setCurrentIndex(current_);
    selecting_ = false;
}

bool TabStrip::tabEnabledFlag(int t) const
{
    page(t);
    return bar_->isTabEnabled(t);
}

void TabStrip::setBackColour(Colour c)
{
    for (auto* p : pages_) p->setBackColour(c);
}

void TabStrip::resizeEvent(QResizeEvent* e)
{
    const int rowPx = twipsToPx(tabRowTwips_);
    for (auto* p : pages_) p->setGeometry(rect());
    // The bar sits at the top, or at the bottom when bottom_ is set, and is always one tab row
    // high.
    bar_->setGeometry(0, bottom_ ? height() - rowPx : 0, width(), rowPx);
    QWidget::resizeEvent(e);
}

} // namespace vp
