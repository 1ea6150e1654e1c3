#pragma once
// The level files under tests/match_three/levels (MATCH_THREE_FIXTURES).
#include <fstream>
#include <sstream>
#include <string>

namespace match_three::test {

inline std::string FixtureText(const std::string& file) {
    std::ifstream in(std::string(MATCH_THREE_FIXTURES) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace match_three::test
