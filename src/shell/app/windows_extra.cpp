#include "shell/app/windows_extra.h"

#include "shell/window/main_window.h"
#include "shell/questions/panel_scroll.h"
#include "shell/questions/questions.h"
#include "shell/questions/tooltips.h"

namespace vs {

void wireExtraWindows()
{
    if (!hasMainWindow()) return;
    vp::Form& f = ui();
    wireQuestionButtons(f);
    wirePanelScrolling(f);
    wireTooltips(f);
}

// The question windows have no owner that would take them along, so the program would not end
// while one stayed open.
void closeExtraWindows() { closeQuestionWindows(); }

} // namespace vs
