#pragma once
// The next position of a job: its number and the job's employer, with gRsEmp left on the job's
// rows for the new row to be added to.
#include <QString>

namespace vs {

struct NextPosition {
    int number = 0; // 0 when no number can be given
    QString employer; // the employer of the job's first position; as gEmployer was when the rows cannot be read
};

// The number is 0 when none can be given: the job's rows could not be read, or a stored position
// already has the highest number (told in plain words). No position is then begun. The number and
// the employer are also kept in gPosNum and gEmployer.
NextPosition nextPosition(int job);

} // namespace vs
