#pragma once
// The Questions buttons of the seven tabs and the two question windows they open: frmQuestion
// for tabs 0 to 5 (one picture of texts per tab) and frmHlthQ for the health tab. At most one is
// open; a press while one is open only closes it.
#include "question_window.h"

namespace vs {

// The Questions button of tab `Index` (0..6) was pressed.
void cmdQuestion_Click(int Index);

// Sets the health window's first question, now and whenever the window is made afresh.
void setHealthQuestion(const QString& text);
// Back to the placeholder, as at the start of a run.
void forgetHealthQuestion();
// Closes the health window if it is shown (the condition shown has changed).
void closeHealthQuestions();
// Closes whichever question window exists.
void closeQuestionWindows();

// The windows while they exist (closed ones are gone), else nullptr.
QuestionWindow* frmQuestion();
QuestionWindow* frmHlthQ();

void wireQuestionButtons(vp::Form& main);

} // namespace vs
