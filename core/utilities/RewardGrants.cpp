// Granting reward records: the registry of pay-out handlers and the
// Utilities entry points that dispatch through it.
#include "core/utilities/RewardGrants.h"

#include <algorithm>
#include <array>
#include <climits>
#include <exception>

#include "core/save/SaveManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/Log.h"

namespace {

// Record lists are indexed by table ids; nothing in the tables comes near.
constexpr int32_t kLargestRecordIndex = 4096;

// Built on the first call, so an owner may register during start-up without depending on the order
// in which statics are set up. Item, amulet and blueprint slots start with record handlers and the
// others start empty. The array is indexed unchecked, so callers test InRange first.
std::array<std::optional<RewardHandler>, RegularTypeCount>& Handlers() {
    static std::array<std::optional<RewardHandler>, RegularTypeCount> handlers = [] {
        std::array<std::optional<RewardHandler>, RegularTypeCount> initial;
        for (RegularType type : {RegularType::Item, RegularType::Amulet, RegularType::Blueprint})
            initial[static_cast<int>(type)] = RewardGrants::RecordHandler(type);
        return initial;
    }();
    return handlers;
}

RewardGrants::GotSomethingDisplay& Display() {
    static RewardGrants::GotSomethingDisplay display;
    return display;
}

// Null means the kind has no list in the player record; RaiseRecordCount then reports false and
// changes nothing.
RecordList<int32_t>* CountsOf(PlayerData& record, RegularType type) {
    switch (type) {
        case RegularType::Item: return &record.itemCollection;
        case RegularType::Amulet: return &record.currentAmulet;
        case RegularType::Blueprint: return &record.blueprintOwned;
        default: return nullptr;
    }
}

// Returns true only when a count was written. A missing record, a kind without a list or an index
// outside 0 to 4096 leaves the record as it was.
bool RaiseRecordCount(const RegularData& reward, int64_t delta) {
    PlayerData* record = SaveManager::playerData();
    RecordList<int32_t>* counts = record ? CountsOf(*record, reward.type) : nullptr;
    if (!counts) return false;
    if (reward.idx < 0 || reward.idx > kLargestRecordIndex) {
        engine::Log::Error("[Utilities] Reward \"" + reward.name + "\" has no count at index " +
                           std::to_string(reward.idx));
        return false;
    }
    // The list itself may be absent from the record, so it has to exist before its size is read.
    if (!*counts) counts->emplace();
    // Grows the list just far enough: index 7 on a list of 3 gives 8 entries, the new ones 0.
    if (static_cast<int>((*counts)->size()) <= reward.idx) (*counts)->resize(reward.idx + 1, 0);
    int32_t& count = (**counts)[reward.idx];
    // The sum is made in 64 bits and then clamped, so it cannot wrap: 2147483647 plus 5 stays
    // 2147483647, and 3 plus -10 gives 0.
    count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} + delta, 0, INT32_MAX));
    return true;
}

int Index(RegularType type) { return static_cast<int>(type); }

bool InRange(RegularType type) { return Index(type) >= 0 && Index(type) < RegularTypeCount; }

}  // namespace

// Replaces whatever the kind had, record handlers included. A kind outside the table is ignored.
void RewardGrants::Register(RegularType type, RewardHandler handler) {
    if (InRange(type)) Handlers()[Index(type)] = std::move(handler);
}

void RewardGrants::Unregister(RegularType type) {
    if (InRange(type)) Handlers()[Index(type)].reset();
}

// The pointer leads into the shared table. Use it at once and don't keep it: Register, Unregister
// and Reset change or destroy the handler behind it.
const RewardHandler* RewardGrants::Find(RegularType type) {
    if (!InRange(type)) return nullptr;
    const auto& handler = Handlers()[Index(type)];
    return handler ? &*handler : nullptr;
}

void RewardGrants::Reset() {
    for (int i = 0; i < RegularTypeCount; ++i) Handlers()[i].reset();
    for (RegularType type : {RegularType::Item, RegularType::Amulet, RegularType::Blueprint})
        Handlers()[Index(type)] = RecordHandler(type);
    Display() = nullptr;
}

void RewardGrants::SetGotSomethingDisplay(GotSomethingDisplay display) { Display() = std::move(display); }

// The result may be an empty function, so test it before calling, as AddRegular does.
const RewardGrants::GotSomethingDisplay& RewardGrants::GotSomething() { return Display(); }

RewardHandler RewardGrants::RecordHandler(RegularType type) {
    RewardHandler handler;
    // Collection items and amulets announce themselves; blueprints do not.
    const bool announces = type != RegularType::Blueprint;
    // The list is chosen by reward.type at grant time, not by the type given to RecordHandler,
    // which only settles the announcement. The count must stay left of the &&: a blueprint is
    // still counted although the result is false, so false does not mean that nothing was paid.
    handler.grant = [announces](const RegularData& reward, bool) {
        return RaiseRecordCount(reward, reward.amount) && announces;
    };
    return handler;
}

void Utilities::AddRegular(const std::vector<RegularData>& rewards, bool useAnim, engine::Vector2 pos) {
    std::string text;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const RegularData& reward = rewards[i];
        const RewardHandler* handler = RewardGrants::Find(reward.type);
        if (!handler || !handler->grant) {
            engine::Log::Warning("[Utilities] No grant registered for reward \"" + reward.name + "\" (kind " +
                                 std::to_string(static_cast<int>(reward.type)) + ")");
        } else {
            // One handler's exception is logged and the loop goes on, so the remaining rewards are
            // still paid and the save below is still requested.
            try {
                if (handler->grant(reward, useAnim))
                    text += "+" + GetIcon(reward.texture) + std::to_string(reward.amount);
            } catch (const std::exception& e) {
                engine::Log::Exception("[Utilities] AddRegular", e);
            }
        }
        if (i + 1 < rewards.size()) text += "\n";
    }
    if (useAnim && !text.empty())
        if (const auto& display = RewardGrants::GotSomething()) display(text, pos);
    // One save for the whole list, after the last grant; an empty list requests none.
    if (!rewards.empty()) SaveManager::SaveGame(true, false, false);
}

void Utilities::AddRegular(const RegularData& reward, bool useAnim) {
    AddRegular(std::vector<RegularData>{reward}, useAnim, engine::Vector2{});
}

void Utilities::SubtractRegular(const std::vector<RegularData>& items) {
    for (const RegularData& item : items) {
        // Only these four kinds can be taken away. Others are skipped even if their handler has a
        // subtract, and a missing handler or subtract is passed over silently. Unlike AddRegular,
        // no save is requested here.
        if (item.type != RegularType::Money && item.type != RegularType::Gem &&
            item.type != RegularType::Experience && item.type != RegularType::Material)
            continue;
        const RewardHandler* handler = RewardGrants::Find(item.type);
        if (handler && handler->subtract) handler->subtract(item);
    }
}

void Utilities::SubtractRegular(const RegularData& reward) { SubtractRegular(std::vector<RegularData>{reward}); }

// -1 means "not countable" and differs from 0, which an owner may report for an empty balance.
// Kinds outside the five listed give -1 even when their handler has an owned function.
int64_t Utilities::GetRegularOwned(const RegularData& data) {
    switch (data.type) {
        case RegularType::Money:
        case RegularType::Gem:
        case RegularType::Experience:
        case RegularType::Material:
        case RegularType::Storage:
            break;
        default:
            return -1;
    }
    const RewardHandler* handler = RewardGrants::Find(data.type);
    return handler && handler->owned ? handler->owned(data) : -1;
}
