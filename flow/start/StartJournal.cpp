/*
 * Appends entries in call order to one process-wide list; Entries returns a reference to that live
 * list, so later records and Clear show through it.
 */
#include "flow/start/StartJournal.h"

namespace {
std::vector<std::string>& Journal() {
    static std::vector<std::string> entries;
    return entries;
}
}  // namespace

void StartJournal::Record(std::string entry) { Journal().push_back(std::move(entry)); }
const std::vector<std::string>& StartJournal::Entries() { return Journal(); }
void StartJournal::Clear() { Journal().clear(); }
