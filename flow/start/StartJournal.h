#pragma once
// What start-up did, in order: each step of the manager registry, and the
// objects and components that note their creation. The order check of
// start-up reads it; nothing in the game does.
#include <string>
#include <vector>

class StartJournal {
public:
    static void Record(std::string entry);
    static const std::vector<std::string>& Entries();
    static void Clear();
};
