#pragma once
// The splash window frmRights: the product name over a grey band, hidden by its own timer
// 2.5 seconds after it loads. The timer keeps ticking, to no effect.
#include <QDialog>
#include <QTimer>

namespace vs {

class Splash : public QDialog {
    Q_OBJECT
public:
    explicit Splash(QWidget* mainWindow);
    QTimer& timer() { return timer_; }
    void Timer1_Timer();
    // Only the timer hides the splash: Escape and the window's close do nothing.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QTimer timer_;
};

} // namespace vs
