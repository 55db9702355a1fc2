#pragma once
// The label: a caption with its own colours, whose plain captions keep their drawn pixels (or, on
// a see-through label, their layout) between paints.
#include "geometry.h"
#include "kept_caption.h"

#include <QLabel>
#include <QPixmap>

namespace vp {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, Colour back = syscolour::ButtonFace, Colour fore = syscolour::WindowText);
    QString caption() const { return caption_; }
    void setCaption(const QString& c);
    void setBackColour(Colour c);
    Colour backColour() const { return back_; }
    void setForeColour(Colour c);
    Colour foreColour() const { return fore_; }
    void setTransparent(bool on);
    void setBorder(bool on);
    void setAlign(Align a);

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void applyPalette();
    bool plainCaption() const;
    void paintCaption(QPainter& p);
    QString caption_;
    KeptCaption laid_;
    // What the kept picture of the label was drawn for.
    struct Shot {
        QString text;
        QSize size;
        qreal ratio = 0;
        qint64 palette = 0;
        QFont font;
        int frame = 0;
        Qt::Alignment align;
        bool enabled = false;
        bool active = false;
        bool operator==(const Shot&) const = default;
    };
    Shot shotOf_;
    QPixmap shot_;
    Colour back_ = syscolour::ButtonFace;
    Colour fore_ = syscolour::WindowText;
    bool transparent_ = false;
};

} // namespace vp
