#pragma once
// A main window with its calendar cells made and the question windows, scroll bars and tooltips
// connected, as the program has it after starting.
#include "shell/calendar/grid.h"
#include "shell/window/main_window.h"
#include "shell/questions/questions.h"
#include "shell/app/windows_extra.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

namespace vt {

class WiredWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        vs::forgetHealthQuestion();
        window = std::make_unique<vs::MainWindow>();
        vs::LoadLabel(vs::ui());
        vs::wireExtraWindows();
        // As after opening a case: the tabs are usable.
        ui().byName().get("SSTab1")->setEnabled(true);
        ui().byName().get("SSTab2")->setEnabled(true);
    }
    void TearDown() override
    {
        vs::closeExtraWindows();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static vp::Form& ui() { return vs::ui(); }

    static void press(const QString& name, int index) { ui().byName().get<vp::Button>(name, index)->click(); }

    // The pointer moving over a point of a widget.
    static void moveOver(QWidget* w, QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    static void clickAt(QWidget* w, QPoint at)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    std::unique_ptr<vs::MainWindow> window;
};

} // namespace vt
