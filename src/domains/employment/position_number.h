#pragma once
// The next position of job gJobNum: its number into gPosNum and the job's employer into
// gEmployer, with gRsEmp left on the job's rows for the new row to be added to.
namespace vs {

void getPosNumAndEmployer();

} // namespace vs
