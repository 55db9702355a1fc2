#include "form.h"

#include <QFrame>

namespace vp {

QString controlName(const QString& name, int index)
{
    return index < 0 ? name : name + "(" + QString::number(index) + ")";
}

Form::Form(QWidget* window) : window_(window) {}

void Form::add(QWidget* w, const QString& name, int index)
{
    // A name given to another control must not be answered from what was seen before.
    if (rowsSeenAny_) {
        rowsSeen_.fill(RowSeen{});
        rowsSeenAny_ = false;
    }
    const QString full = controlName(name, index);
    w->setObjectName(full);
    controls_.insert(full, w);
}

CellRow* Form::row(const QString& name) const
{
    const QChar* text = name.constData();
    RowSeen& seen = rowsSeen_[(quintptr(text) >> 4) % rowsSeen_.size()];
    if (seen.row && seen.name.constData() == text && seen.name.size() == name.size()) return seen.row;
    CellRow* found = get<CellRow>(name);
    seen = RowSeen{name, found};
    rowsSeenAny_ = true;
    return found;
}

bool Form::has(const QString& name, int index) const { return controls_.contains(controlName(name, index)); }

QWidget* Form::lookup(const QString& name, int index) const
{
    const auto it = controls_.constFind(controlName(name, index));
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
    if (colon > 0) return get<TabStrip>(ref.left(colon))->page(ref.mid(colon + 1).toInt());
    return lookup(ref, -1);
}

namespace {

QFont fontFor(const FontSpec& f, const QFont& base)
{
    QFont font = base;
    if (!f.family.isEmpty()) {
        // The designed faces are old Windows fonts; fall back to close relatives where missing.
        QString family = f.family;
        if (family == "MS Sans Serif") family = "Sans Serif";
        if (family == "Terminal") family = "Monospace";
        font.setFamily(family);
    }
    if (f.points > 0) font.setPointSizeF(f.points);
    font.setBold(f.bold);
    return font;
}

} // namespace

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
    case Kind::ScrollBar: w = new ScrollBar(parent); break;
    case Kind::Line: {
        auto* f = new QFrame(parent);
        f->setFrameShape(s.rect.height() == 0 ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Plain);
        w = f;
        break;
    }
    }
    if (s.font.points > 0 || !s.font.family.isEmpty() || s.font.bold) w->setFont(fontFor(s.font, w->font()));
    if (s.kind == Kind::Line) {
        QRect r = s.rect;
        if (r.height() == 0) r.setHeight(15);
        if (r.width() == 0) r.setWidth(15);
        setTwipsRect(w, r);
    } else {
        setTwipsRect(w, s.rect);
    }
    if (!s.enabled) {
        if (auto* p = qobject_cast<Picture*>(w)) p->setEnabledFlag(false);
        else w->setEnabled(false);
    }
    w->setVisible(s.visible);
    if (!s.visible) w->setHidden(true);
    add(w, s.name, s.index);
    // A disabled container keeps its input blocker above what is added to it later.
    if (auto* pic = qobject_cast<Picture*>(parent); pic && !pic->enabledFlag()) pic->setEnabledFlag(false);
    return w;
}

void Form::build(std::span<const ControlSpec> specs)
{
    for (const ControlSpec& s : specs) build(s);
}

} // namespace vp
