/*
 * Builds the main window with a fixed-size client widget, a File menu of three named actions and
 * the controls laid into its Form, and records itself in a file-level pointer that frmMain,
 * hasMainWindow and ui dereference. Closing asks onUnload first, and a false answer keeps the
 * window open.
 */
#include "shell/window/main_window.h"

#include "shell/calendar/grid.h"
#include "shell/layout/main_layout.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace vs {

namespace {
MainWindow* gMain = nullptr;
}

MainWindow::MainWindow() : client_(new QWidget), form_(client_)
{
    gMain = this;
    setWindowTitle("Vestorin");
    setObjectName("frmMain");
    setCentralWidget(client_);
    client_->setFixedSize(vp::twipsToPx(11880), vp::twipsToPx(8010));

    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("cmdFile");
    cmdOpen = file->addAction("&Open Case");
    cmdOpen->setObjectName("cmdOpen");
    cmdNewCase = file->addAction("&New Case");
    cmdNewCase->setObjectName("cmdNewCase");
    cmdExit = file->addAction("&Exit");
    cmdExit->setObjectName("cmdExit(0)");

    buildMainLayout(form_);
    buildCellRows(form_);
}

MainWindow::~MainWindow()
{
    // Clears the pointer only while it still names this window, so a newer window stays reachable.
    if (gMain == this) gMain = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (onUnload && !onUnload()) return e->ignore();
    e->accept();
}

// These dereference without a check, so call hasMainWindow first.
MainWindow& frmMain() { return *gMain; }
bool hasMainWindow() { return gMain != nullptr; }
vp::Form& ui() { return gMain->form(); }

} // namespace vs
