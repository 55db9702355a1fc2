// Every fixed caption of the main window and of the question windows shows whole: laid out in
// its control's font and width, the text fits the control's height, and a caption that does not
// wrap fits its width; on screen, neither its container's edge nor a control lying over it cuts
// into it.
#include "shell/questions/question_window.h"
#include "shell/questions/wired_window.h"
#include "support/app_fixture.h"

#include "platform/cellrow.h"

#include <QFontInfo>
#include <QStyleOptionButton>

namespace {

struct Fit {
    QString where; // window and control, for the message
    QString text;
    QFont font;
    QRect area; // where the text may lie, in pixels
    bool wraps;
};

QString shown(const QString& caption)
{
    QString t = caption;
    return t.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// Where a label draws its caption: inside its frame, half an "x" in from a border.
QRect captionArea(const vp::Label* l)
{
    QRect r = l->contentsRect();
    if (l->frameWidth() > 0) {
        const int m = l->fontMetrics().horizontalAdvance(u'x') / 2;
        const Qt::Alignment h = l->alignment() & Qt::AlignHorizontal_Mask;
        if (h == Qt::AlignLeft) r.setLeft(r.left() + m);
        if (h == Qt::AlignRight) r.setRight(r.right() - m);
        r.setTop(r.top() + m);
    }
    return r;
}

void collect(QWidget* window, const QString& windowName, std::vector<Fit>& out)
{
    for (vp::Label* l : window->findChildren<vp::Label*>()) {
        if (l->caption().isEmpty()) continue;
        out.push_back({windowName + " " + l->objectName(), l->caption(), l->font(), captionArea(l), true});
    }
    for (vp::Button* b : window->findChildren<vp::Button*>()) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        opt.text = b->text();
        const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        out.push_back({windowName + " " + b->objectName(), shown(b->text()), b->font(), area, false});
    }
    for (vp::OptionButton* o : window->findChildren<vp::OptionButton*>()) {
        if (o->text().isEmpty()) continue;
        QStyleOptionButton opt;
        opt.initFrom(o);
        opt.rect = o->rect();
        opt.text = o->text();
        const QRect area = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
        out.push_back({windowName + " " + o->objectName(), shown(o->text()), o->font(), area, false});
    }
    for (vp::TabStrip* s : window->findChildren<vp::TabStrip*>()) {
        QTabBar* bar = s->bar();
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int t = 0; t < bar->count(); ++t)
            out.push_back({windowName + " " + s->objectName() + " tab " + QString::number(t), bar->tabText(t),
                           bar->font(), bar->tabRect(t).adjusted(space / 2, 0, -space / 2, 0), false});
    }
}

class CaptionFit : public vt::WiredWindow {};

TEST_F(CaptionFit, TheDesignedFacesAreTheInstalledOnes)
{
    // A missing face would fall back to another of other widths: scripts/install-deps.sh installs it.
    for (const char* face : {"MS Sans Serif", "Terminal"}) {
        const QFont font = vp::fontFor({face, 9.75, false}, QFont());
        EXPECT_EQ(QFontInfo(font).family(), vp::installedFace(face)) << face;
    }
    EXPECT_EQ(QFontInfo(ui().window()->font()).family(), vp::installedFace("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(ui().window()->font().pointSizeF(), 8.25);
}

TEST_F(CaptionFit, EveryFixedCaptionShowsWhole)
{
    ui().buildAll();
    std::vector<Fit> fits;
    collect(ui().window(), "frmMain", fits);
    // The health calendar's title is rewritten per condition.
    auto* healthTitle = ui().byName().get<vp::Label>("Label1", 6);
    for (const char* t : {"High Blood Pressure History Data Entry Window", "High Blood Sugar History Data Entry Window",
                          "Cancer History Data Entry Window", "Chronic Lung Disease History Data Entry Window"})
        fits.push_back({"frmMain Label1(6)", t, healthTitle->font(), captionArea(healthTitle), true});

    press("cmdQuestion", 0); // every script's picture is in the window, shown or not
    ASSERT_TRUE(vs::frmQuestion());
    collect(vs::frmQuestion(), "frmQuestion", fits);
    press("cmdQuestion", 0);

    press("cmdQuestion", 6);
    vs::QuestionWindow* health = vs::frmHlthQ();
    ASSERT_TRUE(health);
    collect(health, "frmHlthQ", fits);
    // The first question as each condition tab writes it.
    auto* first = health->form().byName().get<vp::Label>("Label1", 0);
    for (const char* ending : {"you had high blood pressure?", "you had high blood sugar?", "you had Cancer?",
                               "you had chronic lung disease?"})
        fits.push_back({"frmHlthQ Label1(0)", QString("When did a doctor first tell you that ") + ending, first->font(),
                        captionArea(first), true});

    ASSERT_GT(fits.size(), 300u); // the walk found the window's captions
    for (const Fit& c : fits) {
        SCOPED_TRACE(c.where.toStdString() + ": \"" + c.text.toStdString() + "\"");
        const QFontMetricsF fm(c.font);
        if (c.wraps) {
            const QRectF laid = fm.boundingRect(QRectF(0, 0, c.area.width(), 1e6),
                                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.text);
            EXPECT_LE(laid.height(), c.area.height());
            EXPECT_LE(laid.width(), c.area.width()); // no word runs past the edge
        } else {
            EXPECT_LE(fm.height(), c.area.height());
            EXPECT_LE(fm.horizontalAdvance(c.text), c.area.width());
        }
    }
}

// The rows a label's caption inks, in the label's own pixels.
QRectF inkOf(const vp::Label* l)
{
    const QFontMetricsF fm(l->font());
    const QRect area = captionArea(l);
    const QRectF laid =
        fm.boundingRect(QRectF(area.left(), area.top(), area.width(), 1e6),
                        int(l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap, l->caption());
    const QRectF ink = fm.tightBoundingRect(l->caption()); // about the baseline
    return QRectF(laid.left(), laid.top() + fm.ascent() + ink.top(), laid.width(),
                  laid.height() - fm.ascent() - fm.descent() + ink.height());
}

// The cue heading's month boxes reach 20 twips below its box (Top 260 + 255 in a box 495 high):
// their bottom border is cut there whatever the font.
bool designedOverhang(const QWidget* x) { return x->parentWidget()->objectName() == "picHeading(2)"; }

const QStringList kViewports = {"Picture1(24)", "Picture1(25)", "Picture1(26)", "picTAScroll"};

// What cuts into a shown caption's ink: the edge of a container, or a control stacked above it
// that does not cover it whole (a panel's button bar lies over the whole panel by design).
QString cutOf(vp::Label* l)
{
    QWidget* window = l->window();
    // A bordered label shows its border as well as its text; its right border may coincide
    // with the left border of the box beside it.
    const QRectF shown = l->frameWidth() > 0 ? QRectF(l->rect().adjusted(0, 0, -1, 0)) : inkOf(l);
    QRectF inkInWindow = shown.translated(l->mapTo(window, QPoint()));
    const QRect whole(l->mapTo(window, QPoint()), l->size());
    for (QWidget* x = l; x != window; x = x->parentWidget()) {
        QWidget* parent = x->parentWidget();
        const QRect clip(parent->mapTo(window, QPoint()), parent->size());
        // A scrolled panel's rows pass under its viewport's edges as it scrolls.
        if (kViewports.contains(parent->objectName())) {
            inkInWindow = inkInWindow.intersected(QRectF(clip));
            if (inkInWindow.isEmpty()) return {};
        } else if (!QRectF(clip).contains(inkInWindow) && !designedOverhang(x)) {
            return "the edge of " + parent->objectName();
        }
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(x) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings.at(i));
            if (!above || above->isWindow() || !above->isVisible()) continue;
            // A row of cells covers only its shown cells; an input blocker paints nothing.
            const bool cells = qobject_cast<vp::CellRow*>(above) != nullptr;
            if (above->testAttribute(Qt::WA_NoSystemBackground) && !above->autoFillBackground()) continue;
            QRegion covers = above->mask().isEmpty() && !cells ? QRegion(above->rect()) : above->mask() & above->rect();
            covers.translate(above->mapTo(window, QPoint()));
            if (covers.intersected(whole) == QRegion(whole)) continue;
            if (covers.intersects(inkInWindow.toAlignedRect()))
                return above->objectName().isEmpty() ? QString(above->metaObject()->className()) : above->objectName();
        }
    }
    return {};
}

class CaptionsOnScreen : public vt::AppTest {};

TEST_F(CaptionsOnScreen, NothingCutsIntoAShownCaption)
{
    ASSERT_TRUE(openCase());
    w().show();
    const auto checkShown = [this](const QString& where) {
        int checked = 0;
        for (vp::Label* l : w().findChildren<vp::Label*>()) {
            if (l->caption().isEmpty() || !l->isVisible()) continue;
            ++checked;
            EXPECT_EQ(cutOf(l), QString()) << where.toStdString() << ": " << l->objectName().toStdString() << " \""
                                           << l->caption().toStdString() << "\"";
        }
        EXPECT_GT(checked, 0) << where.toStdString();
    };
    for (int tab = 0; tab <= 6; ++tab) {
        selectTab(tab);
        checkShown("tab " + QString::number(tab));
    }
    // A condition's calendar with its legend, title and heading.
    f().get<vp::OptionButton>("optYes", 1)->click();
    for (int q = 2; q <= 4; ++q) f().get<vp::OptionButton>("optNo", q)->click();
    w().SSTab2().setTab(1);
    ASSERT_TRUE(f().get("Picture2", 12)->isVisible());
    checkShown("tab 6, High Blood Pressure");
}

} // namespace
