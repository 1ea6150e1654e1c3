#pragma once
// Who pays out each kind of reward. The counters, the storage and the decor
// catalogue live above this layer, so their owners hand in one handler per
// kind at start-up; Utilities::AddRegular only dispatches. The kinds that
// touch nothing but the player record (collection items, amulets,
// blueprints) have record handlers from the start, which an owner may
// replace.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/utilities/RegularData.h"
#include "engine/core/Math.h"

struct RewardHandler {
    // Pays the reward; returns whether it earns a got-something line
    // ("+", the icon, the amount).
    std::function<bool(const RegularData& reward, bool useAnim)> grant;
    std::function<void(const RegularData& reward)> subtract;  // optional
    std::function<int64_t(const RegularData& reward)> owned;  // optional
};

class RewardGrants {
public:
    RewardGrants() = delete;

    static void Register(RegularType type, RewardHandler handler);
    static void Unregister(RegularType type);
    static const RewardHandler* Find(RegularType type);
    // Back to the record handlers alone.
    static void Reset();

    // Where the got-something text goes (the tooltip layer installs it).
    using GotSomethingDisplay = std::function<void(const std::string& text, engine::Vector2 position)>;
    static void SetGotSomethingDisplay(GotSomethingDisplay display);
    static const GotSomethingDisplay& GotSomething();

    // The record handlers, also for owners that want to wrap them.
    static RewardHandler RecordHandler(RegularType type);
};
