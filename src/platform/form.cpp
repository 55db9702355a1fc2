/*
 * Keeps a form's controls in a hash keyed by full name ("name" or "name(index)") and builds
 * widgets from ControlSpec tables. Every lookup passes through lookup. When a name belongs to a
 * container whose building was put off, lookup runs that container's queued steps first and then
 * looks again. Deferred containers are entries in deferred_, and the names they will make are held
 * in deferredNames_; buildNow runs an entry's steps once, in the order they were queued. rowNamed
 * answers repeated lookups from a 64-slot cache keyed by string buffer, and add empties that
 * cache.
 */
#include "form.h"

#include <QFrame>

namespace vp {

QString controlName(const QString& name, int index)
{
    // ("txtYear", 3) gives "txtYear(3)"; an index of −1 gives the plain name.
    return index < 0 ? name : name + "(" + QString::number(index) + ")";
}

Form::Form(QWidget* window) : window_(window) {}

void Form::add(QWidget* w, const QString& name, int index)
{
    // A name given to another control must not be answered from what was seen before.
    if (rowsSeenAny_) {
        // The flag means the 64 slots are cleared only after a lookup has filled one, not on every
        // add while a table is being built.
        rowsSeen_.fill(RowSeen{});
        rowsSeenAny_ = false;
    }
    const QString full = controlName(name, index);
    w->setObjectName(full);
    // insert replaces any control already registered under the same full name.
    controls_.insert(full, w);
}

CellRow* Form::rowNamed(const QString& name) const
{
    const QChar* text = name.constData();
    // The slot comes from the string's data address, shifted to drop alignment bits, modulo 64. A
    // hit needs the same buffer and the same length; a constant name passes the same buffer each
    // time. getNamed throws before the slot is written, so a failed lookup is never cached.
    RowSeen& seen = rowsSeen_[(quintptr(text) >> 4) % rowsSeen_.size()];
    if (seen.row && seen.name.constData() == text && seen.name.size() == name.size()) return seen.row;
    CellRow* found = getNamed<CellRow>(name, -1);
    seen = RowSeen{name, found};
    rowsSeenAny_ = true;
    return found;
}

bool Form::hasNamed(const QString& name, int index) const
{
    const QString full = controlName(name, index);
    // A name still waiting in a deferred container counts as present without being built.
    return controls_.contains(full) || deferredNames_.contains(full);
}

QWidget* Form::lookup(const QString& name, int index) const
{
    const QString full = controlName(name, index);
    auto it = controls_.constFind(full);
    // If the name is waiting in a deferred container, that container is built and the name looked
    // up again.
    if (it == controls_.constEnd() && buildDeferred(full)) it = controls_.constFind(full);
    if (it == controls_.constEnd()) {
        if (index >= 0)
            throw VError(err::ControlArrayElementMissing,
                         QString("Control array element '%1' doesn't exist").arg(index));
        throw VError(err::ObjectNotSet, "Object required: " + name);
    }
    return *it;
}

QWidget* Form::container(const QString& ref) const
{
    if (ref.isEmpty()) return window_;
    const int colon = ref.indexOf(':');
    // "SSTab1:3" gives page 3 of tab strip SSTab1. Because the colon must be past the start, ":3"
    // is looked up as a plain control name.
    if (colon > 0) return getNamed<TabStrip>(ref.left(colon), -1)->page(ref.mid(colon + 1).toInt());
    return lookup(ref, -1);
}

QString installedFace(const QString& designedFace)
{
    // MS Sans Serif draws narrower than Arial at its size; Arial Narrow's widths keep every
    // caption within the width and lines it was designed for. Liberation's Mono stands for the
    // fixed-pitch Terminal.
    if (designedFace == "MS Sans Serif") return "Liberation Sans Narrow";
    if (designedFace == "Terminal") return "Liberation Mono";
    return designedFace;
}

QFont fontFor(const FontSpec& f, const QFont& base)
{
    QFont font = base;
    // An empty family and zero points keep what base has, but bold is always set from the spec.
    if (!f.family.isEmpty()) font.setFamilies({installedFace(f.family)});
    if (f.points > 0) font.setPointSizeF(f.points);
    font.setBold(f.bold);
    return font;
}

QFont windowFont(const QFont& base) { return fontFor({"MS Sans Serif", 8.25, false}, base); }

QWidget* Form::build(const ControlSpec& s)
{
    QWidget* parent = container(s.parent);
    QWidget* w = nullptr;
    switch (s.kind) {
    case Kind::Picture: {
        auto* p = new Picture(parent, s.back.value_or(syscolour::ButtonFace));
        p->setBorder(s.border);
        w = p;
        break;
    }
    case Kind::Label: {
        auto* l = new Label(parent, s.back.value_or(syscolour::ButtonFace), s.fore.value_or(syscolour::WindowText));
        if (!s.caption.isEmpty()) l->setCaption(s.caption); // a new label's caption is empty already
        l->setTransparent(s.transparent);
        l->setBorder(s.border);
        l->setAlign(s.align);
        w = l;
        break;
    }
    case Kind::TextBox: {
        auto* t = new TextBox(parent);
        t->setMaxChars(s.maxLength);
        w = t;
        break;
    }
    case Kind::MemoBox: {
        auto* m = new MemoBox(parent);
        m->setMaxChars(s.maxLength);
        w = m;
        break;
    }
    case Kind::MaskBox: {
        auto* m = new MaskBox(parent);
        m->setMaxChars(s.maxLength);
        m->setMask(s.mask);
        w = m;
        break;
    }
    case Kind::DropList:
    case Kind::EditCombo: {
        auto* c = new ComboList(s.kind == Kind::EditCombo, parent);
        for (const QString& item : s.items) c->addItemText(item);
        w = c;
        break;
    }
    case Kind::Option: {
        auto* o = new OptionButton(parent);
        o->setText(s.caption);
        w = o;
        break;
    }
    case Kind::ListBox: {
        auto* l = new ListBox(parent);
        l->addItems(s.items);
        w = l;
        break;
    }
    case Kind::Button: {
        auto* b = new Button(parent);
        b->setText(s.caption);
        w = b;
        break;
    }
    case Kind::ScrollBar:
        w = new ScrollBar(parent);
        break;
    case Kind::Line: {
        auto* f = new QFrame(parent);
        // A line with zero height is drawn horizontal; every other line is drawn vertical.
        f->setFrameShape(s.rect.height() == 0 ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Plain);
        w = f;
        break;
    }
    }
    // The font is only set when the spec changes something, so an untouched control keeps the font
    // it inherits.
    if (s.font.points > 0 || !s.font.family.isEmpty() || s.font.bold) w->setFont(fontFor(s.font, w->font()));
    if (s.kind == Kind::Line) {
        QRect r = s.rect;
        // A zero extent becomes 15 twips so the frame still has room to draw its line.
        if (r.height() == 0) r.setHeight(15);
        if (r.width() == 0) r.setWidth(15);
        setTwipsRect(w, r);
    } else {
        setTwipsRect(w, s.rect);
    }
    if (!s.enabled) {
        // A picture is disabled through its own flag instead of through setEnabled.
        if (auto* p = qobject_cast<Picture*>(w))
            p->setEnabledFlag(false);
        else
            w->setEnabled(false);
    }
    w->setVisible(s.visible);
    if (!s.visible) w->setHidden(true);
    // The control is registered only once it is fully set up, and add also clears the row cache.
    add(w, s.name, s.index);
    // A disabled container keeps its input blocker above what is added to it later.
    if (auto* pic = qobject_cast<Picture*>(parent); pic && !pic->enabledFlag()) pic->setEnabledFlag(false);
    return w;
}

void Form::build(std::span<const ControlSpec> specs)
{
    for (const ControlSpec& s : specs) build(s);
}

namespace {
int deferredEntry(const auto& deferred, const QString& container)
{
    // A linear search that gives −1 when the container has no entry.
    for (size_t i = 0; i < deferred.size(); ++i)
        if (deferred[i].container == container) return int(i);
    return -1;
}
} // namespace

void Form::buildLater(const QString& container, std::span<const ControlSpec> specs)
{
    // The entry is created first so that whenBuilt queues the build step instead of running it
    // now; a later call for the same container adds to the same entry.
    if (deferredEntry(deferred_, container) < 0) deferred_.push_back(Deferred{container, {}, false});
    QStringList names;
    names.reserve(qsizetype(specs.size()));
    for (const ControlSpec& s : specs) names << controlName(s.name, s.index);
    // The specs are copied, since the span may not outlive this call.
    std::vector<ControlSpec> held(specs.begin(), specs.end());
    whenBuilt(
        container, [this, held = std::move(held)] { build(held); }, names);
}

void Form::whenBuilt(const QString& container, std::function<void()> step, const QStringList& names)
{
    const int i = deferredEntry(deferred_, container);
    // A container never put off, or one built already, runs the step now.
    if (i < 0 || deferred_[size_t(i)].building) {
        step();
        return;
    }
    deferred_[size_t(i)].steps.push_back(std::move(step));
    // Mapping each name to the entry lets a lookup of any of them build the whole container.
    for (const QString& n : names) deferredNames_.insert(n, i);
}

void Form::whenMadeNamed(const QString& name, int index, std::function<void()> step, const QStringList& names)
{
    const auto it = deferredNames_.constFind(controlName(name, index));
    // A name that is not waiting, whether made already or never deferred, runs the step at once.
    // Otherwise the step is queued after that container's earlier steps.
    if (it == deferredNames_.constEnd()) {
        step();
        return;
    }
    const int i = it.value();
    deferred_[size_t(i)].steps.push_back(std::move(step));
    for (const QString& n : names) deferredNames_.insert(n, i);
}

bool Form::isBuilt(const QString& container) const
{
    const int i = deferredEntry(deferred_, container);
    // A container that was never put off counts as built.
    return i < 0 || deferred_[size_t(i)].building;
}

void Form::buildNow(const QString& container) const
{
    const int i = deferredEntry(deferred_, container);
    if (i < 0) return;
    Deferred& d = deferred_[size_t(i)];
    if (d.building) return;
    // building is set before the steps run, so a nested buildNow returns at once and whenBuilt
    // runs new steps straight away.
    d.building = true;
    // Steps may add steps of their own for this container; those run at once (building is set).
    std::vector<std::function<void()>> steps = std::move(d.steps);
    d.steps.clear();
    // The container's names are removed before its steps run, so from then on hasNamed and lookup
    // see only the controls actually made.
    for (auto it = deferredNames_.begin(); it != deferredNames_.end();)
        it = it.value() == i ? deferredNames_.erase(it) : std::next(it);
    for (auto& step : steps) step();
}

void Form::buildAll() const
{
    // The loop indexes instead of iterating, so it does not rely on the vector staying unchanged
    // while steps run.
    for (size_t i = 0; i < deferred_.size(); ++i) buildNow(deferred_[i].container);
}

bool Form::buildDeferred(const QString& fullName) const
{
    const auto it = deferredNames_.constFind(fullName);
    if (it == deferredNames_.constEnd()) return false;
    // This returns true even if the steps never make the name; the second lookup in lookup then
    // throws.
    buildNow(deferred_[size_t(it.value())].container);
    return true;
}

} // namespace vp
