#include "health_questions.h"

#include "health_timeline.h"
#include "shell/window/main_window.h"
#include "shell/commands/tab_switch.h"
#include "shell/questions/questions.h"
#include "shell/records/domain_defaults.h"
#include "shell/window/window_parts.h"
#include "platform/action.h"
#include "platform/convert.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {

// Indexed by the question's number less one, which is also the condition tab's less one.
const HealthCondition& condition(int q) { return kHealthConditions[q - 1]; }

vp::OptionButton* yes(int q) { return ui().get<vp::OptionButton>(ctl::optYes, q); }
vp::OptionButton* no(int q) { return ui().get<vp::OptionButton>(ctl::optNo, q); }

bool answered(int q) { return yes(q)->value() || no(q)->value(); }

bool allAnswered()
{
    for (int q = 1; q <= 4; ++q)
        if (!answered(q)) return false;
    return true;
}

// What the questions keep for the window; a new window starts with nothing kept from an earlier one.
struct Answers {
    // Set while the inner strip is turned back to the tab left (a failed save keeps its entry open).
    bool turningBack = false;
    // The answers on screen are still to be stored because the store refused them: they stay as
    // given, are not reloaded over, and are stored at the next chance.
    bool unsaved = false;
    // The answers as the case's row gave them: a file open for viewing is not written when they
    // were not changed.
    QList<bool> loaded;
    // The case whose answers the buttons show (read from the file, or given since).
    QString of;
};

Answers& kept() { return windowPart<Answers>(); }

QList<bool> answersShown()
{
    QList<bool> a;
    for (int q = 1; q <= 4; ++q) a << yes(q)->value() << no(q)->value();
    return a;
}

void turnBack(int tab)
{
    kept().turningBack = true;
    frmMain().SSTab2().setTab(tab);
    kept().turningBack = false;
}

} // namespace

void dispHlthQ()
{
    kept().loaded.clear();
    if (kept().unsaved) return;
    RecordsetSlot& slot = cs().gRsHlthQ;
    slot = vp::Recordset::open(db(), caseRows("tblHealthQ"));
    kept().of = cs().gSampleID;
    if (slot->recordCount() == 0) return;
    slot->moveLast();
    slot->moveFirst();
    slot->edit();
    vp::TabStrip& inner = frmMain().SSTab2();
    for (int q = 1; q <= 4; ++q) {
        const QVariant v = slot->field(condition(q).code);
        // Null or any value but 1 and 0 leaves the question unanswered.
        if (v.isNull() || !v.isValid()) continue;
        const QString text = v.toString().trimmed();
        if (text == "1") {
            yes(q)->setValue(true);
            inner.setTabEnabledFlag(q, true);
        } else if (text == "0") {
            no(q)->setValue(true);
            inner.setTabEnabledFlag(q, false);
        }
    }
    kept().loaded = answersShown();
}

void savHlthQ()
{
    vp::Recordset& rs = *cs().gRsHlthQ;
    for (int q = 1; q <= 4; ++q) rs.setField(condition(q).code, qint16(yes(q)->value() ? 1 : 0));
    rs.update();
}

void keepHlthQ()
{
    if (!caseOpen() || !allAnswered()) return;
    if (db().isReadOnly() && answersShown() == kept().loaded) return;
    kept().unsaved = true;
    // Always the open case's own row: found afresh, or added under its identifier.
    RecordsetSlot& slot = cs().gRsHlthQ;
    slot = vp::Recordset::open(db(), caseRows("tblHealthQ"));
    if (slot->recordCount() > 0) {
        slot->moveFirst();
        slot->edit();
    } else {
        slot->addNew();
        slot->setField("SampleID", cs().gSampleID);
    }
    savHlthQ();
    kept().unsaved = false;
    kept().loaded = answersShown();
}

bool hlthQUnsaved() { return kept().unsaved; }

bool hlthQShownForCase() { return caseOpen() && kept().of == cs().gSampleID; }

void SSTab2_Click(int previousTab)
{
    // The strip is reached only on the health tab: before the tab is first entered its answers
    // are only the design's and nothing of them is checked or stored.
    if (kept().turningBack || !caseOpen() || tabAt(frmMain().SSTab1().tab()) != DomainTab::Health) return;
    // One choice of a tab waits for the file at most once and tells at most once.
    vp::UserAction action;
    vp::guardEvent("Error-SSTab2_Click!", [&] {
        vp::TabStrip& inner = frmMain().SSTab2();
        // An event left pending on the condition left is saved or dropped as on leaving any tab;
        // a save that fails keeps it open on its own condition.
        if (!settlePending(DomainTab::Health)) return turnBack(previousTab);
        vp::Form& f = ui();
        if (previousTab == 0) {
            if (!allAnswered()) {
                inner.setTab(0);
                vp::msgBox("You have not answered any health history questions.  Please do so before continuing.");
                return;
            }
            // Answers the store refused stay on the questions tab as given.
            QString errText;
            if (!vp::reportStep("Error-SSTab2_Click!", errText, keepHlthQ)) return turnBack(0);
        }
        if (inner.tab() == 0) {
            closeHealthQuestions();
            f.get(ctl::picHlth, 2)->setVisible(false);
            dispHlthQ();
            f.get(ctl::Picture2, 12)->setVisible(false);
            return;
        }
        // A condition is shown whole or not at all: its events are read before anything of it
        // changes, and a refused read keeps the tab left as it was.
        const HealthCondition& c = condition(inner.tab());
        QString errText;
        if (!vp::reportStep("Error-dispHlthTimeLine!", errText, [&] { readConditionEvents(c.code); }))
            return turnBack(previousTab);
        closeHealthQuestions();
        f.get(ctl::picHlth, 2)->setVisible(true);
        f.setText(ctl::Label1, c.title, 6);
        f.get(ctl::Picture2, 12)->setVisible(true);
        cs().gHlthDiag = c.code;
        setHealthQuestion(QString("When did a doctor first tell you that ") + c.ending);
        dispHlthTimeLine();
    });
}

void wireHealthQuestions()
{
    // The health page is built when first needed; its controls are wired then.
    ui().whenMade(ctl::SSTab2, [] {
        vp::Form& f = ui();
        vp::TabStrip& inner = frmMain().SSTab2();
        QObject::connect(&inner, &vp::TabStrip::tabChanged, &inner, [](int previous) { SSTab2_Click(previous); });
        // An answer opens or closes its condition's tab at once; nothing is stored here.
        for (int q = 1; q <= 4; ++q) {
            QObject::connect(f.get<vp::OptionButton>(ctl::optYes, q), &QAbstractButton::toggled, &inner, [q](bool on) {
                if (on) frmMain().SSTab2().setTabEnabledFlag(q, true);
            });
            QObject::connect(f.get<vp::OptionButton>(ctl::optNo, q), &QAbstractButton::toggled, &inner, [q](bool on) {
                if (on) frmMain().SSTab2().setTabEnabledFlag(q, false);
            });
        }
    });
}

} // namespace vs
