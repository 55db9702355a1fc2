#include "mask_box.h"

#include "line_limit.h"

#include <QValidator>

namespace vp {

namespace {
// "#" is a digit place; every other character of the mask is a literal.
QString toQtMask(const QString& mask)
{
    QString out;
    for (QChar ch : mask) {
        if (ch == '#')
            out += '9';
        else
            out += QString("\\") + ch;
    }
    return out + ";_";
}

// Qt's digit places take whatever Unicode counts as a number ("²", "½"); the mask's take 0 to 9.
class AsciiDigitPlaces : public QValidator {
public:
    AsciiDigitPlaces(const QString& mask, QObject* parent) : QValidator(parent), mask_(mask) {}
    State validate(QString& input, int&) const override
    {
        for (qsizetype i = 0; i < input.size() && i < mask_.size(); ++i) {
            const QChar c = input.at(i);
            if (mask_.at(i) == '#' && c.isNumber() && !(c >= '0' && c <= '9')) return Invalid;
        }
        return Acceptable;
    }

private:
    const QString& mask_;
};
} // namespace

MaskBox::MaskBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new AsciiDigitPlaces(mask_, this));
    followUserEdits(this, max_);
}

void MaskBox::setMask(const QString& mask)
{
    mask_ = mask;
    setInputMask(mask.isEmpty() ? QString() : toQtMask(mask));
    if (mask.isEmpty()) setMaxChars(max_);
}

void MaskBox::setMaxChars(int n)
{
    max_ = n;
    if (mask_.isEmpty()) setMaxLength(n > 0 ? n : kNoLimit);
}

QString MaskBox::value() const
{
    if (mask_.isEmpty()) return text();
    const QString shown = displayText();
    for (QChar ch : shown)
        if (ch.isDigit()) return shown;
    return QString();
}

void MaskBox::setValue(const QString& t)
{
    if (mask_.isEmpty()) return setWhole(this, max_, t);
    setText(t);
}

} // namespace vp
