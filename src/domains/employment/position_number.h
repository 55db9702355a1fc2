#pragma once
// The next position of job gJobNum: its number into gPosNum and the job's employer into
// gEmployer, with gRsEmp left on the job's rows for the new row to be added to.
namespace vs {

// gPosNum is 0 when no number can be given: the job's rows could not be read, or a stored
// position already has the highest number (told in plain words). No position is then begun.
void getPosNumAndEmployer();

} // namespace vs
