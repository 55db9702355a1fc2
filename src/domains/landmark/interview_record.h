#pragma once
// The case's row of tblRespondent on the landmark tab: the respondent's name and address (shown
// only) and the interviewer's identity, interview date and times (shown and stored).
namespace vs {

void dispRespInfo();
void clrIWInfo();
void dispIWInfo();
void savIWInfo();
// True while the boxes hold details the store refused; they are kept on screen until stored.
bool iwUnsaved();
// True while the boxes hold details other than those last read from or stored in the case's row.
bool iwTyped();

} // namespace vs
