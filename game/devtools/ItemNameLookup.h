#pragma once
// Finds a typed name among an enumeration's member names, letter case
// ignored. Returns the member's value (its position), or -1.
#include <string>
#include <vector>

int FindNameIgnoringCase(const std::vector<std::string>& names, const std::string& typed);
