#pragma once
// The classes of economy, hidden-object, decor and UI play that start-up
// creates exist so far only as seams. Each seam notes here that it was created
// or called, so the order of start-up can be checked before the real classes
// land; the journal goes away with the last seam.
#include <string>
#include <vector>

class SeamJournal {
public:
    static void Record(std::string entry);
    static const std::vector<std::string>& Entries();
    static void Clear();
};
