#include "shell/app/startup.h"

#include "shell/commands/commands.h"
#include "shell/marking/date_fields.h"
#include "shell/records/domain.h"
#include "shell/calendar/grid.h"
#include "shell/commands/lookup.h"
#include "platform/action.h"
#include "platform/error.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/commands/tab_switch.h"
#include "shell/records/window_life.h"
#include "shell/app/windows_extra.h"
#include "shell/layout/health_kinds.h"
#include "shell/layout/panel_fields.h"
#include "shell/layout/control_names.h"

#include <QDir>
#include <QPointer>
#include <QTimer>
#include <sqlite3.h>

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
} // namespace

void setEndProgram(std::function<void()> end) { endHook() = std::move(end); }
void endProgram()
{
    if (endHook())
        endHook()();
    else
        endAtOnce();
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

void openDB(const QString& folder)
{
    CaseState& s = cs();
    s.gSampleID = ui().text(ctl::txtSampleID);
    s.gDBPath = QDir(folder).filePath("Orbenka.mdb");
    s.gWS = true;
    s.gDB = vp::Database::open(s.gDBPath);
    if (!s.gDB->hasTable("tblRespondent"))
        throw vp::VError(vp::err::TableNotFound, "The table 'tblRespondent' is missing");
    s.gRsResp = vp::Recordset::openTable(*s.gDB, "tblRespondent");
}

namespace {

struct RequiredTable {
    const char* name;
    QStringList columns;
};

const QStringList kPeriod = {"SampleID", "SYear", "SMonth", "SBy3rd", "SDay",   "EYear", "EMonth",
                             "Eby3rd",   "EDay",  "SIndex", "EIndex", "cSDate", "cEDate"};
const QStringList kDuration = {"DD", "WW", "MM", "YY"};

QStringList healthAnswerColumns()
{
    QStringList columns = {"SampleID"};
    for (const HealthCondition& c : kHealthConditions) columns << c.code;
    return columns;
}

// Every table and column the program reads or writes: the period's, those the panels' plans
// store, and the few no panel field holds.
const std::vector<RequiredTable>& requiredTables()
{
    static const std::vector<RequiredTable> t = {
        {"tblRespondent",
         {"SampleID", "FName", "LName", "Address", "City", "State", "Zip", "IWID", "IWName", "IWDate", "STime",
          "LanETime", "ETime"}},
        {"tblLandmark", kPeriod + kDuration + layout::panelColumns(0)},
        {"tblAddress", kPeriod + kDuration + layout::panelColumns(1)},
        {"tblHHComposition", kPeriod + kDuration + QStringList{"PerNum"} + layout::panelColumns(2)},
        {"tblEmployment", kPeriod + kDuration + QStringList{"JobNum", "PosNum"} + layout::panelColumns(3)},
        {"tblUnemployment", kPeriod + kDuration + QStringList{"Type"} + layout::panelColumns(4)},
        {"tblTimeAway", kPeriod + kDuration + QStringList{"Type"} + layout::panelColumns(5)},
        {"tblHealth", kPeriod + QStringList{"Diagnose", "Type"} + layout::panelColumns(6)},
        {"tblHealthQ", healthAnswerColumns()},
    };
    return t;
}

// What the start tells about a file the store refused, in a few words.
QString startProblem(const vp::VError& e)
{
    if (e.number() <= vp::err::DatabaseEngine || !vp::isStoreRefusal(e.number() - vp::err::DatabaseEngine))
        return e.description();
    switch ((e.number() - vp::err::DatabaseEngine) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "it is in use by another program";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "it is damaged";
    default:
        return "it cannot be read";
    }
}

std::function<void()>& domainRegistration()
{
    static std::function<void()> r;
    return r;
}
} // namespace

void checkCaseFile(const vp::Database& d)
{
    const QStringList damage = d.quickCheck();
    if (!damage.isEmpty()) throw vp::VError(vp::err::CannotOpenDatabase, "it is damaged (" + damage.first() + ")");
    for (const RequiredTable& t : requiredTables()) {
        const QStringList have = d.columnsOf(t.name);
        if (have.isEmpty()) throw vp::VError(vp::err::TableNotFound, QString("the table '%1' is missing").arg(t.name));
        for (const QString& c : t.columns)
            if (!have.contains(c, Qt::CaseInsensitive))
                throw vp::VError(vp::err::ItemNotFound,
                                 QString("the column '%1' of the table '%2' is missing").arg(c, t.name));
    }
}

void setDomainRegistration(std::function<void()> registerAll) { domainRegistration() = std::move(registerAll); }

namespace {
// The other tabs' pages are built once the window is first on screen, while the splash shows,
// so that the first case lookup does not wait for them.
class BuildRestAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint) return false;
        o->removeEventFilter(this);
        QTimer::singleShot(0, this, [] {
            if (hasMainWindow()) ui().buildAll();
        });
        return false;
    }
};
} // namespace

std::unique_ptr<Program> Program::start(const QString& folder, SplashMode mode)
{
    std::unique_ptr<Program> p(new Program);
    // The new window's domains, bindings and opened records start empty.
    p->life_ = std::make_unique<WindowLife>();
    setWindowLife(p->life_.get());
    resetCaseState();
    p->window_ = std::make_unique<MainWindow>();
    // The file is checked once, whole, here: a damaged file or one lacking a table or column
    // ends the program at once rather than failing step by step while a respondent waits.
    try {
        openDB(folder);
        checkCaseFile(*cs().gDB);
    } catch (const vp::VError& e) {
        vp::msgBox("The case database " + QDir(folder).filePath("Orbenka.mdb") + " cannot be used: " + startProblem(e) +
                       ".  The program will end.",
                   vp::MsgButtons::Ok, vp::MsgIcon::Critical);
        resetCaseState();
        return nullptr;
    }
    if (cs().gDB->isReadOnly())
        vp::msgBox("The case database " + cs().gDBPath +
                       " is read-only.  Cases can be opened and viewed, but nothing can be saved.",
                   vp::MsgButtons::Ok, vp::MsgIcon::Exclamation);
    LoadLabel(ui());
    LoadComboBox();
    p->window_->SSTab1().setTab(tabIndex(DomainTab::Landmark));
    wireCommands();
    wireTabSwitching();
    wireLookup();
    wireExtraWindows();
    if (domainRegistration()) domainRegistration()();
    MainWindow& w = *p->window_;
    QObject::connect(w.cmdExit, &QAction::triggered, &w, [] { cmdExit_Click(0); });
    QObject::connect(ui().get<vp::Button>(ctl::cmdQuit1), &QPushButton::clicked, &w, [] { cmdQuit1_Click(); });
    p->splash_ = new Splash(&w);
    // Closing the window unloads its own splash.
    w.onUnload = [splash = QPointer<Splash>(p->splash_)] { return Form_Unload(splash); };

    if (mode == SplashMode::Modal) w.installEventFilter(new BuildRestAfterFirstPaint(&w));
    w.show();
    if (mode == SplashMode::Modal)
        p->splash_->exec();
    else
        p->splash_->show();
    return p;
}

Program::~Program()
{
    window_.reset();
    resetCaseState();
    if (&windowLife() == life_.get()) setWindowLife(nullptr);
}

namespace {

enum class Ending { Stay, End, EndUnwritten };

// Why a file no wait will mend cannot take the work, in a few words.
QString lastingProblem(int sqliteCode)
{
    if (sqliteCode == SQLITE_READONLY_DBMOVED) return "has been deleted";
    if ((sqliteCode & 0xff) == SQLITE_READONLY) return "is read-only";
    return "is damaged";
}

// Typed work on screen that the file does not hold: an entry pending on a tab, or what a tab
// keeps typed besides it.
bool workOnScreen()
{
    for (const DomainTab t : kAllTabs) {
        if (!hasDomain(t)) continue;
        const Domain& d = domain(t);
        if (pendingOn(d) || d.holdsTyped()) return true;
    }
    return false;
}

// Settles every entry before the program ends, as leaving the tab would. Stay: an entry OK
// would refuse, or a refusal that may pass (another program holding the file, a full disk),
// was told and the work stays on screen. Over a file no wait will mend (damaged, deleted,
// read-only) the program ends when nothing typed is left and otherwise asks, once, whether to
// end without it. EndUnwritten: ending, though the file did not take everything.
Ending settleForEnd()
{
    if (!hasMainWindow() || !caseOpen()) return Ending::End;
    if (!entriesAccepted()) return Ending::Stay;
    bool settled = false;
    {
        vp::LastingRefusalsUntold untold;
        settled = settleAll();
    }
    if (settled) return Ending::End;
    const int code = vp::refusalCodeInAction();
    const bool lasting = code != 0 && vp::isLastingRefusal(code);
    // A failure that was told: the work stays for the next try, unless none is left.
    if (!lasting) return code == 0 && !workOnScreen() ? Ending::EndUnwritten : Ending::Stay;
    if (!workOnScreen()) return Ending::EndUnwritten;
    const vp::MsgAnswer a = vp::msgBox("The case file " + cs().gDBPath + " " + lastingProblem(code) +
                                           ", so the work on screen cannot be stored in it.  End the program "
                                           "anyway, without storing it?",
                                       vp::MsgButtons::YesNo, vp::MsgIcon::Exclamation);
    return a == vp::MsgAnswer::Yes ? Ending::EndUnwritten : Ending::Stay;
}

// A refusal that may pass (another program holding the file, a full disk) met the end time: the
// program stays, to store it once the file takes it.
bool keptForNextTry()
{
    const int code = vp::refusalCodeInAction();
    return code != 0 && !vp::isLastingRefusal(code);
}
} // namespace

bool Form_Unload(Splash* splash)
{
    vp::UserAction action;
    Ending ending = Ending::End;
    vp::guardEvent("Error-Form_Unload!", [&] { ending = settleForEnd(); });
    // The window stays open with the work on screen, as Quit and File Exit stay.
    if (ending == Ending::Stay) return false;
    closeDatabase();
    if (splash) splash->hide();
    closeExtraWindows();
    return true;
}

void cmdExit_Click(int)
{
    vp::UserAction action;
    Ending ending = Ending::End;
    vp::guardEvent("Error-cmdExit_Click!", [&] { ending = settleForEnd(); });
    if (ending == Ending::Stay) return;
    endProgram();
}

void cmdQuit1_Click()
{
    vp::UserAction action;
    Ending ending = Ending::End;
    vp::guardEvent("Error-cmdQuit1_Click!", [&] { ending = settleForEnd(); });
    if (ending == Ending::Stay) return;
    if (ending == Ending::End) {
        // The end time is no typed work: a file that cannot take it does not keep the program.
        vp::LastingRefusalsUntold untold;
        vp::guardEvent("Error-cmdQuit1_Click!", [] {
            CaseState& s = cs();
            // With no case open, or its row gone, or a file open for viewing, Quit just ends the program.
            if (caseOpen() && s.gDB && s.gDB->isOpen() && !s.gDB->isReadOnly()) {
                s.gRsResp = vp::Recordset::open(*s.gDB, caseRows("tblRespondent"));
                if (ui().text(ctl::txtIWETime).isEmpty() && s.gRsResp->recordCount() > 0) {
                    s.gRsResp->edit();
                    s.gRsResp->setField("ETime", vp::formatTimeAmPmSeconds(vp::clock().now().time()));
                    s.gRsResp->update();
                }
            }
        });
    }
    if (keptForNextTry()) return;
    endProgram();
}

int runProgram(QApplication& app)
{
    std::unique_ptr<Program> p = Program::start(programFolder(), SplashMode::Modal);
    if (!p) return 1;
    return app.exec();
}

} // namespace vs
