#pragma once
// The interviewer's scripts: the pictures of texts of the domain question window (one per tab
// 0 to 5) and the health question window's numbered questions.
#include "platform/form.h"

namespace vs {

// The picture of tab 0..5 in the domain question window ("picLan" .. "picTA").
QString questionPictureName(int tab);

// Makes the six pictures, hidden, with their labels.
void buildQuestionPictures(vp::Form& f);
// Makes the health window's picture with its three numbered questions; the first question's
// label is Label1(0).
void buildHealthQuestionPicture(vp::Form& f);

// The designed text of the health window's first question, shown until a condition is chosen.
inline const QString kHealthPlaceholder = "Text1";

} // namespace vs
