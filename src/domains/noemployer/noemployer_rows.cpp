#include "noemployer_rows.h"

#include "shell/window/main_window.h"

namespace vs {

QString rowOfType(const QString& type)
{
    if (type == "Looking") return kLookingRow;
    if (type == "Not Looking") return kNotLookingRow;
    return {};
}

QString otherRow(const QString& row) { return row == kLookingRow ? kNotLookingRow : kLookingRow; }

bool jobShownAt(int cell) { return ui().row("lblEmpPre4")->cell(cell).visible; }

bool unemploymentConflict(bool jobShown, bool spellAcross) { return jobShown || spellAcross; }

} // namespace vs
