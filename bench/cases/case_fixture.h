#pragma once
// Case databases for the whole-case benchmarks and the program started over them, with scripted
// message boxes and a fixed clock, as the tests start it. Each step ends with its repaints done.
#include "support/scripted.h"
#include "support/testdb.h"

#include "shell/app/startup.h"

#include <memory>

namespace vb {

// A heavy case under "0013-002": 60 landmarks, 40 residences, 20 household members with 3
// periods each, 18 jobs with 3 positions each, spells without an employer and time away of
// every kind, 40 health events and the screening answers.
void fillHeavyCase(const vt::TempDatabase& db);
// `count` landmarks under "0013-002".
void fillLandmarks(const vt::TempDatabase& db, int count);

class CaseProgram {
public:
    explicit CaseProgram(const vt::TempDatabase& db);
    ~CaseProgram();
    // File, Open Case with the identifier typed and OK pressed.
    void openCase(const QString& id = "0013-002");
    void selectTab(int tab);
    void clickCell(const QString& row, int k);
    void clickButton(const QString& name, int index);

private:
    vt::ScriptedServices services_;
    std::unique_ptr<vs::Program> program_;
};

} // namespace vb
