#pragma once
namespace vs {
// Fills the tab table and binds the calendar rows of every domain that exists.
void registerDomains();
} // namespace vs
