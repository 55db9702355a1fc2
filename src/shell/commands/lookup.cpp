#include "shell/commands/lookup.h"

#include "shell/window/main_window.h"
#include "platform/action.h"
#include "platform/controls.h"
#include "platform/report.h"
#include "platform/services.h"
#include "shell/commands/tab_switch.h"
#include "shell/records/domain.h"
#include "shell/records/timeline.h"
#include "shell/layout/control_names.h"

#include <QApplication>
#include <QScreen>

namespace vs {

namespace {

std::function<void(SampleFind&)>& runner()
{
    static std::function<void(SampleFind&)> r = [](SampleFind& d) { d.exec(); };
    return r;
}

const QString kMask = QStringLiteral("####-###");

// The open case's end time, without seconds, when none is shown.
void recordEndTime()
{
    if (!caseOpen() || !ui().text(ctl::txtIWETime).isEmpty()) return;
    CaseState& s = cs();
    // A file opened for viewing takes no end time; cases are still looked up.
    if (db().isReadOnly()) return;
    s.gRsResp = vp::Recordset::open(db(), caseRows("tblRespondent"));
    // The case's row may have gone since it was opened: then nothing is written.
    if (s.gRsResp->recordCount() == 0) return;
    s.gRsResp->edit();
    s.gRsResp->setField("ETime", vp::formatTimeAmPm(vp::clock().now().time()));
    s.gRsResp->update();
}

} // namespace

SampleFind::SampleFind(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmSampleFind");
    resize(vp::twipsToPx(5625), vp::twipsToPx(1035));
    // Focus order: OK, Cancel, then the box, so Enter at once looks up the default identifier.
    cmdOK = new vp::Button(this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setText("&OK");
    vp::setTwipsRect(cmdOK, QRect(4320, 120, 1215, 375));
    cmdCancel = new vp::Button(this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setText("&Cancel");
    vp::setTwipsRect(cmdCancel, QRect(4320, 600, 1215, 375));
    Label1 = new vp::Label(this);
    Label1->setObjectName("Label1");
    vp::setTwipsRect(Label1, QRect(120, 360, 2895, 375));
    txtSampleID = new vp::MaskBox(this);
    txtSampleID->setObjectName("txtSampleID");
    QFont f = txtSampleID->font();
    f.setPointSizeF(9.75);
    txtSampleID->setFont(f);
    vp::setTwipsRect(txtSampleID, QRect(3000, 360, 1035, 315));
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, txtSampleID);

    // Form_Load: every showing searches all respondents afresh.
    cs().gRsResp = vp::Recordset::openTable(db(), "tblRespondent");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &SampleFind::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &SampleFind::cmdCancel_Click);
}

void SampleFind::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (auto* screen = QApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    Form_Activate();
}

void SampleFind::Form_Activate()
{
    cmdOK->setDefault(true);
    txtSampleID->setMask(kMask);
    txtSampleID->setValue("0013002");
    cmdOK->setFocus();
}

void SampleFind::cmdOK_Click()
{
    vp::UserAction action;
    vp::WaitCursor wait;
    const QString title = QStringLiteral("Error-SfrmSampleFind-cmdOK!");
    auto step = [&](const std::function<void()>& f) { return vp::reportStep(title, errText, f); };
    const QString id = txtSampleID->value();
    if (id.isEmpty()) return;
    bool noMatch = true;
    step([&] {
        cs().gRsResp->findFirst("SampleID", id);
        noMatch = cs().gRsResp->noMatch();
    });
    if (noMatch) {
        vp::msgBox("Sample ID [" + txtSampleID->value() + "] is not a valid Sample ID.  Please re-enter the Sample ID.",
                   vp::MsgButtons::Ok, vp::MsgIcon::Exclamation, "SampleID Lookup Failed");
        txtSampleID->setMask(QString());
        txtSampleID->setValue(QString());
        txtSampleID->setMask(kMask);
        txtSampleID->setFocus();
        return;
    }
    // The case is shown only once the file lets its rows be read: a refused read leaves the case
    // on screen as it was drawn and the dialog open, to try again or cancel.
    if (!step([&] { vp::Recordset::open(db(), vp::Query{"tblRespondent", "SampleID=?", {id}, {}}); })) return;
    CaseState& s = cs();
    s.gSampleID = txtSampleID->value();
    forgetUndrawnReports();
    step([] { interviewHooks().dispRespInfo(); });
    step([] {
        frmMain().SSTab1().setEnabled(true);
        frmMain().SSTab2().setEnabled(true);
    });
    step([] { interviewHooks().clrIWInfo(); });
    for (const DomainTab t : kAllTabs)
        if (hasDomain(t)) step([t] { domain(t).clearRows(); });
    step([] { interviewHooks().dispIWInfo(); });
    // In tab order: later tabs read the rows drawn by earlier ones (the job cue rows).
    for (const DomainTab t : kAllTabs)
        if (hasDomain(t)) step([t] { domain(t).drawRows(); });
    // Nothing of the previous case stays in the entry panel of the tab shown.
    step([] {
        const DomainTab shown = tabAt(frmMain().SSTab1().tab());
        if (hasDomain(shown)) domain(shown).reset();
    });
    accept();
}

void SampleFind::cmdCancel_Click() { reject(); }

void cmdOpen_Click()
{
    const QString title = QStringLiteral("Error-cmdOpen_Click!");
    std::unique_ptr<SampleFind> dialog;
    {
        vp::UserAction action;
        vp::guardEvent(title, [&] {
            // Nothing typed is lost by opening another case: an entry whose save failed stays open.
            if (!settleAll()) return;
            recordEndTime();
            dialog = std::make_unique<SampleFind>(&frmMain());
        });
    }
    if (!dialog) return;
    // Each OK in the dialog is an action of its own: a lookup the file refused is tried again,
    // with its own wait, once the interviewer presses OK again.
    dialog->setWindowTitle("SampleID Lookup");
    dialog->Label1->setCaption("Enter a SampleID to Edit");
    runner()(*dialog);
    // The entry was settled; with no case found the tab shown is drawn afresh all the same.
    if (dialog->result() == QDialog::Accepted || !caseOpen()) return;
    vp::UserAction action;
    vp::guardEvent(title, [] { enterTab(tabAt(frmMain().SSTab1().tab())); });
}

void setLookupRunner(std::function<void(SampleFind&)> run) { runner() = std::move(run); }

void wireLookup()
{
    QObject::connect(frmMain().cmdOpen, &QAction::triggered, &frmMain(), [] { cmdOpen_Click(); });
}

} // namespace vs
