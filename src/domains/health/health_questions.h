#pragma once
// The four screening questions of the health tab, kept per case in tblHealthQ, and the inner tab
// strip whose condition tabs open only for conditions answered Yes.
namespace vs {

// Connects the answer buttons and the inner tab strip of the main window.
void wireHealthQuestions();

// Loads the case's stored answers: 1 chooses Yes and opens the condition's tab, 0 chooses No and
// closes it, anything else (Null included) leaves the question as it is.
void dispHlthQ();
// Writes the four answers (1 for Yes, 0 otherwise) into the row held in edit or added, and stores it.
void savHlthQ();
// Stores the answers when all four are answered, adding the case's row when it has none. Answers
// the store refused stay on screen, are not reloaded over, and are stored at the next chance.
void keepHlthQ();
bool hlthQUnsaved();
// The buttons show the open case's answers (read from the file since the case was opened).
bool hlthQShownForCase();
// The inner tab change; `previousTab` is the tab left.
void SSTab2_Click(int previousTab);

} // namespace vs
