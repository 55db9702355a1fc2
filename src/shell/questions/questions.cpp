#include "questions.h"

#include "shell/window/main_window.h"
#include "platform/controls.h"
#include "question_texts.h"
#include "shell/layout/control_names.h"

#include <QPointer>
#include <optional>

namespace vs {

namespace {

QPointer<QuestionWindow> gQuestion;
QPointer<QuestionWindow> gHealth;
std::optional<QString> gHealthQuestion; // none until a condition was chosen

// What each tab's opening does after showing frmQuestion: its outer height, its caption and the
// one picture made visible. The jobs window is resized only after its picture is shown.
struct Opening {
    int height;
    const char* caption;
    bool resizeLast;
};

const Opening kOpenings[] = {
    {2880, "Landmark Questions", false},
    {1635, "Residence Questions", false},
    {1545, "Household Composition Questions", false},
    {3330, "Employment Questions", true},
    {1290, "No Employer Questions", false},
    {3945, "Time Away Questions", false},
};

bool shown(const QuestionWindow* w) { return w && w->isVisible(); }

// A closed window deletes itself later; it is forgotten at once so the next opening is fresh.
void closeWindow(QPointer<QuestionWindow>& w)
{
    if (QuestionWindow* old = w.data()) {
        w.clear();
        old->close();
    }
}

QuestionWindow* makeQuestionWindow()
{
    auto* w =
        new QuestionWindow(QuestionWindow::Style::Sizable, "frmQuestion", "Residence Questions", QSize(10545, 1230));
    buildQuestionPictures(w->form());
    return w;
}

QuestionWindow* makeHealthWindow()
{
    auto* w = new QuestionWindow(QuestionWindow::Style::FixedDialog, "frmHlthQ", "Health History Questions",
                                 QSize(10020, 1830), hasMainWindow() ? &frmMain() : nullptr);
    buildHealthQuestionPicture(w->form());
    if (gHealthQuestion) w->form().setText(ctl::Label1, *gHealthQuestion, 0);
    return w;
}

void openQuestionWindow(int tab)
{
    closeWindow(gQuestion);
    gQuestion = makeQuestionWindow();
    QuestionWindow& w = *gQuestion;
    w.show();
    const Opening& o = kOpenings[tab];
    if (!o.resizeLast) w.setOuterHeight(o.height);
    w.setWindowTitle(o.caption);
    auto* picture = w.form().byName().get<vp::Picture>(questionPictureName(tab));
    picture->setBorder(false);
    picture->setVisible(true);
    vp::setTwipsLeft(picture, 0);
    vp::setTwipsTop(picture, 120);
    if (o.resizeLast) w.setOuterHeight(o.height);
}

void openHealthWindow()
{
    closeWindow(gHealth);
    gHealth = makeHealthWindow();
    gHealth->show();
}

} // namespace

void cmdQuestion_Click(int Index)
{
    if (shown(gQuestion)) return closeWindow(gQuestion);
    if (shown(gHealth)) return closeWindow(gHealth);
    if (Index >= 0 && Index < int(std::size(kOpenings)))
        openQuestionWindow(Index);
    else if (Index == 6)
        openHealthWindow();
}

void setHealthQuestion(const QString& text)
{
    gHealthQuestion = text;
    if (gHealth) gHealth->form().setText(ctl::Label1, text, 0);
}

void forgetHealthQuestion() { gHealthQuestion.reset(); }

void closeHealthQuestions()
{
    if (shown(gHealth)) closeWindow(gHealth);
}

void closeQuestionWindows()
{
    closeWindow(gQuestion);
    closeWindow(gHealth);
}

QuestionWindow* frmQuestion() { return gQuestion.data(); }
QuestionWindow* frmHlthQ() { return gHealth.data(); }

void wireQuestionButtons(vp::Form& main)
{
    for (int k = 0; k <= 6; ++k) {
        if (!main.has(ctl::cmdQuestion, k)) continue;
        main.whenMade(ctl::cmdQuestion, k, [&main, k] {
            auto* button = main.get<vp::Button>(ctl::cmdQuestion, k);
            QObject::connect(button, &QPushButton::clicked, button, [k] { cmdQuestion_Click(k); });
        });
    }
}

} // namespace vs
