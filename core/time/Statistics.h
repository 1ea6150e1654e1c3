#pragma once
// Small grading and statistics helpers.
#include <string>
#include <vector>

class Statistics {
public:
    // Per room, the bought variants of its categories in order, up to the
    // first category with none. Nothing is sent or stored.
    static std::vector<std::vector<int>> SendDailyStatistics();
    // One letter from "A" up, a step of a fifth of maxValue per letter; "E"
    // at or above maxValue.
    static std::string GradeScore(int score, int maxValue);
    // The letter "A" + currentTask.
    static std::string GradeTaskProgress(int currentTask);
};
