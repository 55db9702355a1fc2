#pragma once
// Controls reached by name and element, and the builder that makes a window's controls from
// tables of control descriptions.
#include "cellrow.h"
#include "controls.h"
#include "error.h"
#include "tabstrip.h"

#include <QHash>
#include <array>
#include <functional>
#include <vector>
#include <optional>
#include <span>

namespace vp {

enum class Kind {
    Picture,
    Label,
    TextBox,
    MemoBox,
    MaskBox,
    DropList,
    EditCombo,
    Option,
    ListBox,
    Button,
    ScrollBar,
    Line
};

struct FontSpec {
    QString family;
    double points = 0; // 0: the window's default font
    bool bold = false;
};

// One control of a window. `parent` is the full name of its container ("Picture1(10)"), or a
// tab strip's page as "SSTab1:3", or "" for the window itself.
struct ControlSpec {
    Kind kind;
    QString name;
    int index = -1; // element of a control array; -1 for a plain control
    QString parent;
    QRect rect; // Left, Top, Width, Height in twips; for a line: x1, y1, x2 − x1, y2 − y1
    QString caption;
    std::optional<Colour> back = std::nullopt;
    std::optional<Colour> fore = std::nullopt;
    bool transparent = false;
    bool border = false;
    Align align = Align::Left;
    FontSpec font = {};
    int maxLength = 0;
    bool visible = true;
    bool enabled = true;
    QStringList items = {};
    QString mask = {};
};

// "txtYear(3)" for an array element, "txtSampleID" otherwise.
QString controlName(const QString& name, int index = -1);

// The designed faces are old Windows fonts. Each maps here, and only here, to one installed face
// of like metrics (scripts/install-deps.sh installs it), so that the program and its tests lay
// every caption out alike on any machine.
QString installedFace(const QString& designedFace);
// A designed font on top of `base`.
QFont fontFor(const FontSpec& f, const QFont& base);
// The window's own font, MS Sans Serif 8.25 pt, on top of `base`.
QFont windowFont(const QFont& base);

class Form {
public:
    explicit Form(QWidget* window);
    QWidget* window() const { return window_; }

    void add(QWidget* w, const QString& name, int index = -1);
    bool has(const QString& name, int index = -1) const;

    // The control, cast to T. A missing element raises VError, as does one of another kind.
    template <class T = QWidget>
    T* get(const QString& name, int index = -1) const
    {
        QWidget* w = lookup(name, index);
        if (auto* t = qobject_cast<T*>(w)) return t;
        throw VError(err::TypeMismatch, "Type mismatch: " + controlName(name, index));
    }
    // Calendar rows are looked up per cell while drawing: a name given again as the very same
    // string (a constant list of rows) is answered from a small table without hashing.
    CellRow* row(const QString& name) const;

    // Text of any text-holding control.
    QString text(const QString& name, int index = -1) const { return textOf(lookup(name, index)); }
    void setText(const QString& name, const QString& value, int index = -1) { setTextOf(lookup(name, index), value); }

    QWidget* build(const ControlSpec& spec);
    void build(std::span<const ControlSpec> specs);

    // Resolves a container reference of a ControlSpec.
    QWidget* container(const QString& ref) const;

    int size() const { return int(controls_.size()); }

    // The controls of a container the first screen does not show are built when first needed:
    // when one of them is looked up (so every name is found as before), or when buildNow is
    // called for it (a tab strip before showing the page). Steps of one container run in the
    // order given, so stacking and tab order come out as if built at once.
    void buildLater(const QString& container, std::span<const ControlSpec> specs);
    // A step run when the container's controls are built (at once if they are); `names` are
    // the controls the step makes, found through it.
    void whenBuilt(const QString& container, std::function<void()> step, const QStringList& names = {});
    // A step run once the named control exists (at once if it does); `names` are the controls
    // the step makes, found through it.
    void whenMade(const QString& name, int index, std::function<void()> step, const QStringList& names = {});
    void whenMade(const QString& name, std::function<void()> step) { whenMade(name, -1, std::move(step)); }
    // Whether the named control exists now, without building it.
    bool made(const QString& name, int index = -1) const { return controls_.contains(controlName(name, index)); }
    bool isBuilt(const QString& container) const;
    void buildNow(const QString& container) const;
    void buildAll() const;

private:
    QWidget* lookup(const QString& name, int index) const;
    bool buildDeferred(const QString& fullName) const;
    QWidget* window_;
    QHash<QString, QWidget*> controls_;
    struct Deferred {
        QString container;
        std::vector<std::function<void()>> steps;
        bool building = false; // its steps have started (or run)
    };
    mutable std::vector<Deferred> deferred_;
    mutable QHash<QString, int> deferredNames_; // control name to its entry in deferred_
    struct RowSeen {
        QString name; // held, so its text cannot be reused for another name
        CellRow* row = nullptr;
    };
    mutable std::array<RowSeen, 64> rowsSeen_{};
    mutable bool rowsSeenAny_ = false;
};

} // namespace vp
