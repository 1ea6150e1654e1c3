#pragma once
// The option lists of the developer panel's drop-downs. Option 0 of each test
// drop-down is the empty text: nothing is overridden.
#include <string>
#include <vector>

#ifdef DWELLORY_DEVELOPMENT

std::vector<std::string> TestSceneOptions();      // "", "HO1" .. "HO15"
std::vector<std::string> TestScenePackOptions();  // "", "A", "B", "C"
std::vector<std::string> TestModeOptions();       // "", then the mode codes
// What the "add" control can grant; the panel acts on these texts.
std::vector<std::string> AddItemOptions();

// The amount the input field is filled with when an add option is chosen.
std::string DefaultAddAmount(const std::string& option);

#endif
