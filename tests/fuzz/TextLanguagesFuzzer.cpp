// Feeds arbitrary text to the reward and requirement languages, as a remote
// setting or a content cell might. Every failure must be the languages' own
// error; nothing else may escape, crash or read out of range.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/save/SaveManager.h"
#include "core/utilities/RegularData.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// Called once, through a static in the entry point, so the keys are registered and the record
// installed before the first input is read. The bool is there only to initialise that static.
bool Ready() {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(DWELLORY_SOURCE_RESOURCES);  // the free-gift tiers
    // Init has to come first: the next two lines write through the record it installs.
    SaveManager::Init(std::make_unique<PlayerData>());
    SaveManager::playerData()->roomUnlocked = std::vector<bool>{true, true, false, false};
    SaveManager::playerData()->dialogueShowed = std::vector<bool>(10, false);
    using Form = RequirementArgument;
    // Each key takes a different argument form, so between them the inputs reach several branches
    // of the requirement parser.
    RequirementKeys::Register("number", {Form::Comparison, [](const RequirementInput& in) { return in.Compare(3); }});
    RequirementKeys::Register("shown", {Form::Number, [](const RequirementInput& in) {
                                            return Utilities::IsDialogueShownInRecord(in.value);
                                        }});
    // The word is raw fuzzer text, so ParseRoom meets unknown room names here as well.
    RequirementKeys::Register("three", {Form::ThreeWords, [](const RequirementInput& in) {
                                            return in.Compare(RequirementKeys::ParseRoom(in.words[0]));
                                        }});
    RequirementKeys::Register("decor", {Form::RoomCategoryVariant, [](const RequirementInput& in) {
                                            return Utilities::GetDecorCategoryIndex(
                                                       RequirementKeys::ParseRoom(in.words[0]), in.words[1]) ==
                                                   in.value;
                                        }});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Ready();
    (void)ready;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        if (data[0] % 2 == 0) {
            // Even first bytes pick the reward language and the halved byte its format: 6 gives 3,
            // and 8 gives 4 % 4 = 0.
            const auto format = static_cast<ParseRegularFormat>((data[0] / 2) % 4);
            for (const RegularData& entry : Utilities::ParseRegular(text, format))
                if (entry.amount < 0) __builtin_trap();
        } else {
            // The answer is ignored; this call is made only to see which exceptions leave it.
            Utilities::CheckRequirements(0, text);
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
