#pragma once
// The seven tabs of the calendar, in the order the tab strip shows them. Code names a tab by this
// enum; only the window's controls, indexed by the tab's position ("txtYear(3)"), see the number.
#include <array>

namespace vs {

enum class DomainTab { Landmark, Residence, Household, Employment, NoEmployer, TimeAway, Health };

constexpr int kTabs = 7;

constexpr std::array<DomainTab, kTabs> kAllTabs = {DomainTab::Landmark,   DomainTab::Residence,  DomainTab::Household,
                                                   DomainTab::Employment, DomainTab::NoEmployer, DomainTab::TimeAway,
                                                   DomainTab::Health};

// The tab's position on the strip, and the index of its controls ("txtYear(3)").
constexpr int tabIndex(DomainTab t) { return int(t); }
// The tab at a strip position; the position must be one of the seven.
constexpr DomainTab tabAt(int index) { return DomainTab(index); }

} // namespace vs
