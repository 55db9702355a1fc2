#pragma once
// The five time-away rows, one per kind, with their conflicts, and the two hidden flag rows that
// record where spells lie and where the rows are in conflict.
#include <QString>
#include <QStringList>

namespace vs {

// The rows in order, `lblTA` to `lblTA5`, and the kind each stands for.
extern const QStringList kTARows;
extern const QStringList kTATypes;

void dispTATimeLine();
void clrTATimeLine();

} // namespace vs
