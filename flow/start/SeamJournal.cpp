/*
 * Keeps the entries in a function-local static, built on first use, so recording works even during
 * static initialisation.
 */
#include "flow/start/SeamJournal.h"

namespace {
std::vector<std::string>& Journal() {
    static std::vector<std::string> entries;
    return entries;
}
}  // namespace

void SeamJournal::Record(std::string entry) { Journal().push_back(std::move(entry)); }
const std::vector<std::string>& SeamJournal::Entries() { return Journal(); }
void SeamJournal::Clear() { Journal().clear(); }
