#pragma once
// A question window: a top-level window on the tooltip background whose controls are reached by
// name through its own Form. It is destroyed when closed, so every showing starts as designed.
#include "platform/form.h"

#include <QWidget>

namespace vs {

class QuestionWindow : public QWidget {
public:
    enum class Style { Sizable, FixedDialog };

    // `clientTwips` is the designed client area; the window is centred on the screen.
    QuestionWindow(Style style, const QString& name, const QString& caption, QSize clientTwips,
                   QWidget* owner = nullptr);

    vp::Form& form() { return form_; }

    // The outer height in twips, frame and title bar included: what the program set last, or
    // the measured height while it has set none.
    int outerHeight() const;
    // Sizes the window so that its frame is `twips` high.
    void setOuterHeight(int twips);

private:
    void centreOnScreen();
    vp::Form form_;
    int outerTwips_ = 0;
};

} // namespace vs
