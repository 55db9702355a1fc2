#include "questions.h"

#include "shell/window/main_window.h"
#include "shell/window/window_parts.h"
#include "platform/controls.h"
#include "question_texts.h"
#include "shell/layout/control_names.h"

#include <QPointer>
#include <optional>

namespace vs {

namespace {

// The question windows open for the main window, and the health question they show; a new
// main window starts with none. The windows go with the main window's life.
struct QuestionWindows {
    QuestionWindows() = default;
    QuestionWindows(const QuestionWindows&) = delete;
    QuestionWindows& operator=(const QuestionWindows&) = delete;
    ~QuestionWindows()
    {
        if (question) question->close();
        if (health) health->close();
    }
    QPointer<QuestionWindow> question;
    QPointer<QuestionWindow> health;
    std::optional<QString> healthQuestion; // none until a condition was chosen
};

QuestionWindows& windows() { return windowPart<QuestionWindows>(); }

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
    if (windows().healthQuestion) w->form().setText(ctl::Label1, *windows().healthQuestion, 0);
    return w;
}

void openQuestionWindow(int tab)
{
    closeWindow(windows().question);
    windows().question = makeQuestionWindow();
    QuestionWindow& w = *windows().question;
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
    closeWindow(windows().health);
    windows().health = makeHealthWindow();
    windows().health->show();
}

} // namespace

void cmdQuestion_Click(int Index)
{
    if (shown(windows().question)) return closeWindow(windows().question);
    if (shown(windows().health)) return closeWindow(windows().health);
    if (Index >= 0 && Index < int(std::size(kOpenings)))
        openQuestionWindow(Index);
    else if (Index == 6)
        openHealthWindow();
}

void setHealthQuestion(const QString& text)
{
    windows().healthQuestion = text;
    if (windows().health) windows().health->form().setText(ctl::Label1, text, 0);
}

void forgetHealthQuestion() { windows().healthQuestion.reset(); }

void closeHealthQuestions()
{
    if (shown(windows().health)) closeWindow(windows().health);
}

void closeQuestionWindows()
{
    closeWindow(windows().question);
    closeWindow(windows().health);
}

QuestionWindow* frmQuestion() { return windows().question.data(); }
QuestionWindow* frmHlthQ() { return windows().health.data(); }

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
