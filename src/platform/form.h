#pragma once
// Controls reached by name and element, and the builder that makes a window's controls from
// tables of control descriptions.
#include "cellrow.h"
#include "control_name.h"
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
    bool has(const ControlName& name, int index = -1) const { return hasNamed(name.name(), index); }

    // The control, as the kind its name tells. A missing element raises VError.
    template <class T>
    T* get(const Control<T>& name, int index = -1) const
    {
        return getNamed<T>(name.name(), index);
    }
    // The control, cast to T. A missing element raises VError, as does one of another kind.
    template <class T = QWidget>
    T* get(const ControlName& name, int index = -1) const
    {
        return getNamed<T>(name.name(), index);
    }
    // Calendar rows are looked up per cell while drawing: a name given again (a constant) is
    // answered from a small table without hashing.
    CellRow* row(const Control<CellRow>& name) const { return rowNamed(name.name()); }

    // Text of any text-holding control.
    QString text(const ControlName& name, int index = -1) const { return textOf(lookup(name.name(), index)); }
    void setText(const ControlName& name, const QString& value, int index = -1)
    {
        setTextOf(lookup(name.name(), index), value);
    }

    // The same controls looked up by a name given as text (names read from data; tests).
    class ByName byName() const;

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
    void whenMade(const ControlName& name, int index, std::function<void()> step, const QStringList& names = {})
    {
        whenMadeNamed(name.name(), index, std::move(step), names);
    }
    void whenMade(const ControlName& name, std::function<void()> step) { whenMade(name, -1, std::move(step)); }
    // Whether the named control exists now, without building it.
    bool made(const ControlName& name, int index = -1) const { return madeNamed(name.name(), index); }
    bool isBuilt(const QString& container) const;
    void buildNow(const QString& container) const;
    void buildAll() const;

private:
    friend class ByName;
    template <class T>
    T* getNamed(const QString& name, int index) const
    {
        QWidget* w = lookup(name, index);
        if (auto* t = qobject_cast<T*>(w)) return t;
        throw VError(err::TypeMismatch, "Type mismatch: " + controlName(name, index));
    }
    CellRow* rowNamed(const QString& name) const;
    bool hasNamed(const QString& name, int index) const;
    bool madeNamed(const QString& name, int index) const { return controls_.contains(controlName(name, index)); }
    void whenMadeNamed(const QString& name, int index, std::function<void()> step, const QStringList& names);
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

// A form's controls looked up by a name given as text: for names read from data (the layout
// tables, a row name stored with a row) and for tests, which check the names themselves. Program
// code names a control through its constant (vs::ctl) and the Form itself.
class ByName {
public:
    ByName(Form& form) : form_(&form) {} // a Form is looked into by name on purpose

    template <class T = QWidget>
    T* get(const QString& name, int index = -1) const
    {
        return form_->getNamed<T>(name, index);
    }
    CellRow* row(const QString& name) const { return form_->rowNamed(name); }
    QString text(const QString& name, int index = -1) const { return textOf(form_->lookup(name, index)); }
    void setText(const QString& name, const QString& value, int index = -1) const
    {
        setTextOf(form_->lookup(name, index), value);
    }
    bool has(const QString& name, int index = -1) const { return form_->hasNamed(name, index); }
    bool made(const QString& name, int index = -1) const { return form_->madeNamed(name, index); }
    void whenMade(const QString& name, int index, std::function<void()> step, const QStringList& names = {}) const
    {
        form_->whenMadeNamed(name, index, std::move(step), names);
    }
    void whenMade(const QString& name, std::function<void()> step) const { whenMade(name, -1, std::move(step)); }

    // The form itself, for what is not a lookup by name.
    Form& form() const { return *form_; }
    operator Form&() const { return *form_; }
    QWidget* window() const { return form_->window(); }
    QWidget* container(const QString& ref) const { return form_->container(ref); }
    bool isBuilt(const QString& container) const { return form_->isBuilt(container); }
    void buildNow(const QString& container) const { form_->buildNow(container); }
    void buildAll() const { form_->buildAll(); }
    int size() const { return form_->size(); }

private:
    Form* form_;
};

inline ByName Form::byName() const { return ByName(const_cast<Form&>(*this)); }

} // namespace vp
