#pragma once
// The masked edit box the sample identifier is typed into.
#include <QLineEdit>
#include <QString>

namespace vp {

// A masked edit box. With the mask "####-###" it admits digits in the digit places only; its
// text is "" while no place is filled, otherwise what it shows ("0013-002", "12__-___"). Without
// a mask it is a plain box with a maximum length.
class MaskBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskBox(QWidget* parent = nullptr);
    void setMask(const QString& mask); // "" removes it
    QString mask() const { return mask_; }
    void setMaxChars(int n);
    QString value() const;
    void setValue(const QString& t);

private:
    QString mask_;
    int max_ = 0;
};

} // namespace vp
