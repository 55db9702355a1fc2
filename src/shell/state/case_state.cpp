/*
 * Keeps the one CaseState as a function-local static and builds the shared case-row query from it.
 * closeDatabase releases every recordset slot before closing the database, and resetCaseState then
 * puts every field back to its default.
 */
#include "shell/state/case_state.h"

#include "shell/window/main_window.h"
#include "platform/error.h"
#include "shell/layout/control_names.h"

namespace vs {

namespace {
CaseState& instance()
{
    static CaseState s;
    return s;
}
} // namespace

vp::Query caseRows(const QString& table, const QString& orderBy)
{
    return {table, QStringLiteral("SampleID=?"), {cs().gSampleID}, orderBy};
}

CaseState& cs() { return instance(); }

void closeDatabase()
{
    CaseState& s = instance();
    // Recordsets end before the database they came from; a pending row is dropped unwritten.
    s.gRsResp.reset();
    s.gRsLan.reset();
    s.gRsResAdd.reset();
    s.gRsHH.reset();
    s.gRsEmp.reset();
    s.gRsUnemp.reset();
    s.gRsTA.reset();
    s.gRsHlth.reset();
    s.gRsHlthQ.reset();
    if (s.gDB) s.gDB->close();
    s.gDB.reset();
    s.gWS = false;
}

void resetCaseState()
{
    closeDatabase();
    // Assignment replaces members in declaration order, gDB before the slots, so closing first is
    // what ends the recordsets before their database.
    instance() = CaseState{};
}

vp::Database& db()
{
    CaseState& s = cs();
    // Throws rather than handing back a connection that is missing or closed.
    if (!s.gDB || !s.gDB->isOpen())
        throw vp::VError(vp::err::ObjectNotSet, "Object variable or With block variable not set");
    return *s.gDB;
}

bool caseOpen() { return hasMainWindow() && !ui().text(ctl::txtSampleID).isEmpty(); }

} // namespace vs
