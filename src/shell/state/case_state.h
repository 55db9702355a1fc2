#pragma once
// The program-wide state every procedure shares: the open case, the database connection with one
// recordset slot per table, the period being marked, the clicked-record keys and the codes the
// later tabs work with. Exactly one instance exists.
#include "platform/recordset.h"

#include <QDate>
#include <QString>
#include <memory>

namespace vs {

using RecordsetSlot = std::unique_ptr<vp::Recordset>;

struct CaseState {
    QString gSampleID;
    QString gDBPath;
    bool gWS = false; // the workspace is a thin shell: open or not
    std::unique_ptr<vp::Database> gDB;

    RecordsetSlot gRsResp;
    RecordsetSlot gRsLan;
    RecordsetSlot gRsResAdd;
    RecordsetSlot gRsHH;
    RecordsetSlot gRsEmp;
    RecordsetSlot gRsUnemp;
    RecordsetSlot gRsTA;
    RecordsetSlot gRsHlth;
    RecordsetSlot gRsHlthQ;

    qint16 gStartIdx = 0;
    qint16 gEndIdx = 0;
    QDate gStartDate;
    QDate gEndDate;

    qint16 gLanEIdx = 0;
    qint16 gResAddEIdx = 0;
    qint16 gHHEIdx = 0;
    qint16 gEmpEIdx = 0;
    qint16 gUnempEIdx = 0;
    qint16 gTAEIdx = 0;
    qint16 gHlthEIdx = 0;

    qint16 gJobNum = 0;
    qint16 gPosNum = 0;
    qint16 gPerNum = 0;
    QString gHHFName;
    QString gHHLName;
    qint16 gHHAge = 0;
    qint16 gHHCurAge = 0;
    QString gEmployer;
    QString gUnempType;
    QString gTAType;
    QString gHlthType;
    QString gHlthDiag;

    QString gErrMsg;
};

CaseState& cs();
// Ends every recordset, then the database and the workspace.
void closeDatabase();
// Back to the starting values (tests start each case afresh).
void resetCaseState();

// True while a case is open (the sample identifier box holds text).
bool caseOpen();

// The open case's rows of a table, in stored order or by `orderBy`.
vp::Query caseRows(const QString& table, const QString& orderBy = {});

// The database; raises VError when it is not open.
vp::Database& db();

} // namespace vs
