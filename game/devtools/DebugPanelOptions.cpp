/*
 * Supplies the fixed texts of the panel's drop-downs and the starting amount for each add option.
 */
#include "game/devtools/DebugPanelOptions.h"

#ifdef DWELLORY_DEVELOPMENT

std::vector<std::string> TestSceneOptions() {
    std::vector<std::string> options{""};
    for (int scene = 1; scene <= 15; ++scene) options.push_back("HO" + std::to_string(scene));
    return options;
}

std::vector<std::string> TestScenePackOptions() { return {"", "A", "B", "C"}; }

std::vector<std::string> TestModeOptions() { return {"", "SP", "CP", "CS", "BP", "CW", "MP", "CA", "EP", "FP"}; }

std::vector<std::string> AddItemOptions() { return {"Money", "Gem", "Experience", "Item Collection", "Review App"}; }

// Matches the wording of AddItemOptions exactly. "Item Collection" gets no amount because its
// input is an item name, and "Review App" because it uses no input.
std::string DefaultAddAmount(const std::string& option) {
    if (option == "Money") return "1000";
    if (option == "Gem") return "100";
    if (option == "Experience") return "50";
    return "";
}

#endif
