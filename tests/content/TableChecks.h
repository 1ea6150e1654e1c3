#pragma once
// Checks shared by the validators of the economy and level tables.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace table_checks {

// The table's Instance, expecting its build to log no error. (When another
// test of this process built it first, there is nothing left to see.)
template <class Table>
const Table& BuiltWithoutErrors() {
    engine::LogCapture capture;
    const Table& table = Table::Instance();
    EXPECT_TRUE(capture.Texts(engine::LogType::Error).empty());
    return table;
}

// rowNames are prefix1 .. prefixN in order.
inline void ExpectNumberedRowNames(const std::vector<std::string>& rowNames, const std::string& prefix, int count) {
    ASSERT_EQ(static_cast<int>(rowNames.size()), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(rowNames[i], prefix + std::to_string(i + 1));
}

inline std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline std::string BlanksToUnderscores(std::string text) {
    for (char& c : text) {
        if (c == ' ') c = '_';
    }
    return text;
}

// The amount and name of a reward text "20 magnifier".
struct Amount {
    int count = 0;
    std::string name;
};

inline Amount ParseAmount(const std::string& text) {
    auto blank = text.find(' ');
    if (blank == std::string::npos) return {};
    return {std::stoi(text.substr(0, blank)), text.substr(blank + 1)};
}

}  // namespace table_checks
