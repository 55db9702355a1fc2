#pragma once
// The main window frmMain: the File menu and the tab strip with every control of the seven tabs,
// reached by name through its Form.
#include "platform/form.h"
#include "shell/layout/control_names.h"

#include <QAction>
#include <QMainWindow>
#include <functional>

namespace vs {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    vp::Form& form() { return form_; }
    vp::TabStrip& SSTab1() { return *form_.get<vp::TabStrip>(ctl::SSTab1); }
    vp::TabStrip& SSTab2() { return *form_.get<vp::TabStrip>(ctl::SSTab2); }

    QAction* cmdOpen = nullptr;
    QAction* cmdNewCase = nullptr;
    QAction* cmdExit = nullptr;

    // The text of the last error report of the window's calendar click handlers.
    QString mainErrMsg;

    // Set by the program's start: what closing the window does (close the database, unload
    // the splash and the question windows). False keeps the window open: the work on screen
    // could not be settled.
    std::function<bool()> onUnload;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* client_;
    vp::Form form_;
};

// The one main window while it exists.
MainWindow& frmMain();
bool hasMainWindow();
// Its controls.
vp::Form& ui();

} // namespace vs
