#pragma once
// The length limit a single-line box keeps without ever cutting a stored text.
#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <limits>

namespace vp {

// A box without a maximum takes any text: Qt's own default limit would cut a stored one.
constexpr int kNoLimit = std::numeric_limits<int>::max();

// A stored text longer than the maximum raises QLineEdit's own limit to its length. Once the user
// shortens it, the limit follows it down to the maximum, so typing never grows a text past it.
inline void followUserEdits(QLineEdit* box, const int& max)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box, &max] {
        if (max <= 0 || box->inputMask().size()) return;
        const int cap = std::max<int>(max, box->text().size());
        if (box->maxLength() == cap) return;
        const int pos = box->cursorPosition();
        box->setMaxLength(cap);
        box->setCursorPosition(pos);
    });
}
// Shows a stored text whole: QLineEdit would cut a longer one to its limit.
inline void setWhole(QLineEdit* box, int max, const QString& t)
{
    box->setMaxLength(max > 0 ? std::max<int>(max, int(t.size())) : kNoLimit);
    box->setText(t);
    if (max > 0 && t.size() <= max) box->setMaxLength(max);
}

} // namespace vp
