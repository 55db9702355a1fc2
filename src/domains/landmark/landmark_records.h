#pragma once
// Landmark events in tblLandmark: saving the panel, finding a clicked event, copying it into the
// panel and emptying the panel.
namespace vs {

bool savLan();
bool dispLanDataEntry();
void fillLanDataEntry();
void clrLanDataEntry();

} // namespace vs
