#include "shell/app/startup.h"

#include "shell/commands/commands.h"
#include "shell/marking/date_fields.h"
#include "shell/records/domain.h"
#include "shell/calendar/grid.h"
#include "shell/commands/lookup.h"
#include "shell/marking/pick_row.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/commands/tab_switch.h"
#include "shell/state/tab_table.h"
#include "shell/app/windows_extra.h"

#include <QDir>

namespace vs {

namespace {
std::function<void()>& endHook()
{
    static std::function<void()> h;
    return h;
}

void endAtOnce()
{
    // Ending at once runs no unload step: the entry was settled already, and settling again
    // would store the empty end-time box over the time Quit just wrote.
    if (hasMainWindow()) frmMain().onUnload = nullptr;
    closeExtraWindows();
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
Splash* gSplash = nullptr;
} // namespace

void setEndProgram(std::function<void()> end) { endHook() = std::move(end); }
void endProgram()
{
    if (endHook()) endHook()();
    else endAtOnce();
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

void openDB(const QString& folder)
{
    CaseState& s = cs();
    s.gSampleID = ui().text("txtSampleID");
    s.gDBPath = QDir(folder).filePath("Orbenka.mdb");
    s.gWS = true;
    s.gDB = vp::Database::open(s.gDBPath);
    if (!s.gDB->hasTable("tblRespondent"))
        throw vp::VError(vp::err::TableNotFound, "The table 'tblRespondent' is missing");
    s.gRsResp = vp::Recordset::openTable(*s.gDB, "tblRespondent");
}

namespace {
std::function<void()>& domainRegistration()
{
    static std::function<void()> r;
    return r;
}
} // namespace

void setDomainRegistration(std::function<void()> registerAll) { domainRegistration() = std::move(registerAll); }

std::unique_ptr<Program> Program::start(const QString& folder, SplashMode mode)
{
    std::unique_ptr<Program> p(new Program);
    unbindAllPickRows();
    forgetDomains();
    resetCaseState();
    p->window_ = std::make_unique<MainWindow>();
    try {
        openDB(folder);
    } catch (const vp::VError& e) {
        vp::msgBox("The case database " + QDir(folder).filePath("Orbenka.mdb") + " cannot be used: " + e.description() +
                       ".  The program will end.",
                   vp::MsgButtons::Ok, vp::MsgIcon::Critical);
        resetCaseState();
        return nullptr;
    }
    LoadLabel(ui());
    LoadComboBox();
    p->window_->SSTab1().setTab(0);
    wireCommands();
    wireTabSwitching();
    wireLookup();
    wireExtraWindows();
    if (domainRegistration()) domainRegistration()();
    MainWindow& w = *p->window_;
    QObject::connect(w.cmdExit, &QAction::triggered, &w, [] { cmdExit_Click(0); });
    QObject::connect(ui().get<vp::Button>("cmdQuit1"), &QPushButton::clicked, &w, [] { cmdQuit1_Click(); });
    w.onUnload = [] { Form_Unload(); };

    p->splash_ = new Splash(&w);
    gSplash = p->splash_;
    w.show();
    if (mode == SplashMode::Modal) p->splash_->exec();
    else p->splash_->show();
    return p;
}

Program::~Program()
{
    gSplash = nullptr;
    window_.reset();
    resetCaseState();
}

namespace {
// The entry left on the tab shown is settled the way leaving the tab settles it.
void settleShownTab()
{
    if (hasMainWindow()) settleAll();
}
} // namespace

void Form_Unload()
{
    settleShownTab();
    closeDatabase();
    if (gSplash) gSplash->hide();
    closeExtraWindows();
}

void cmdExit_Click(int)
{
    settleShownTab();
    endProgram();
}

void cmdQuit1_Click()
{
    vp::guardEvent("Error-cmdQuit1_Click!", [] {
        settleShownTab();
        CaseState& s = cs();
        // With no case open, or its row gone, Quit just ends the program.
        if (caseOpen() && s.gDB && s.gDB->isOpen()) {
            s.gRsResp = vp::Recordset::open(*s.gDB, {"tblRespondent", "SampleID=?", {s.gSampleID}, {}});
            if (ui().text("txtIWETime").isEmpty() && s.gRsResp->recordCount() > 0) {
                s.gRsResp->edit();
                s.gRsResp->setField("ETime", vp::formatTimeAmPmSeconds(vp::clock().now().time()));
                s.gRsResp->update();
            }
        }
    });
    endProgram();
}

int runProgram(QApplication& app)
{
    std::unique_ptr<Program> p = Program::start(programFolder(), SplashMode::Modal);
    if (!p) return 1;
    return app.exec();
}

} // namespace vs
