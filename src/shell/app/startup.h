#pragma once
// Starting and ending the program: the database connection, the main window with its cells and
// lists, the splash, and the three ways to end (closing the window, File Exit, Quit).
#include "shell/window/main_window.h"
#include "shell/app/splash.h"
#include "shell/records/window_life.h"
#include "platform/recordset.h"

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

namespace vs {

// Opens the case database `Orbenka.mdb` in `folder`: the case state's path, workspace, database
// and the respondents' recordset. Raises VError when the file is missing, is no database or
// lacks tblRespondent.
void openDB(const QString& folder);
// Checks the open case database once, whole: the engine's quick check and every table and
// column the program uses. Raises VError naming the first problem.
void checkCaseFile(const vp::Database& d);

enum class SplashMode { Modal, Modeless };

class Program {
public:
    // Builds and shows the main window over the database in `folder`; nullptr (after one
    // message box naming the file and the problem) when the database cannot be opened.
    static std::unique_ptr<Program> start(const QString& folder, SplashMode mode);
    ~Program();

    MainWindow& window() { return *window_; }
    Splash& splash() { return *splash_; }

private:
    Program() = default;
    // Declared before the window: the window goes first, while what it registered still exists.
    std::unique_ptr<WindowLife> life_;
    std::unique_ptr<MainWindow> window_;
    Splash* splash_ = nullptr;
};

// Closing the main window: the entries settled, then the database and the workspace closed and
// the window's `splash` unloaded. False when the window stays open with the work on screen (see
// cmdQuit1_Click).
bool Form_Unload(Splash* splash);
// File, Exit: settles the entries as Quit does and ends the program, storing no end time.
void cmdExit_Click(int index);
// Quit on the landmark tab: settles the entries, records the end time with seconds when none is
// shown, and ends the program. An entry OK would refuse, or a file another program holds or a
// full disk refusing it, keeps the program and the work on screen. Over a damaged, deleted or
// read-only file it ends when nothing typed is left, and otherwise asks once whether to end
// without storing it.
void cmdQuit1_Click();

// What ending the program does (tests replace it to observe the end; an empty function puts
// back the real end).
// What fills the tab table and binds the calendar rows when a window starts: the domains sit
// above the shell, so the program's entry point hands them down.
void setDomainRegistration(std::function<void()> registerAll);
void setEndProgram(std::function<void()> end);
void endProgram();

// Folder of the executable, where the case database lives.
QString programFolder();

int runProgram(QApplication& app);

} // namespace vs
