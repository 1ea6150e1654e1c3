#include "game/version/WUpdateReward.h"

#include "flow/start/Core.h"
#include "game/version/VersionManager.h"
#include "core/utilities/Utilities.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/WindowManager.h"

namespace {
engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
    for (auto& child : parent->Children())
        if (child->name == name) return child.get();
    return nullptr;
}

// The central object when the game has started; a window never starts the
// game up on its own.
Core* RunningCore() { return engine::GameObject::FindObjectOfType<Core>(); }
}  // namespace

void WUpdateReward::Awake() { RegisterMessage("OnWindowClosed", &WUpdateReward::OnWindowClosed); }

void WUpdateReward::Start() {
    rewards = VersionManager::RemoteUpdateReward(DefaultReward);
    // The window must stay usable while a tutorial step blocks the screen.
    if (Core* core = RunningCore()) core->SetUnblockableObject(gameObject());
    engine::GameObject* first = firstRewardItem.Get();
    if (!first) return;
    engine::GameObject* row = first->parent();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (rewards[i].texture.empty()) {
            if (row) row->SetActive(false);
            break;
        }
        engine::GameObject* item = i == 0 ? first : engine::GameObject::Instantiate(*first, row);
        if (auto* image = ChildNamed(item, "Image"))
            if (auto* picture = image->GetComponent<engine::Image>()) {
                picture->sprite = engine::Sprite(rewards[i].texture);
                picture->preserveAspect = true;
                image->rectTransform()->sizeDelta = {80, 80};
            }
        if (auto* count = ChildNamed(item, "Count"))
            if (auto* text = count->GetComponent<engine::Text>()) text->SetText(std::to_string(rewards[i].amount));
    }
    if (rewards.empty() && row) row->SetActive(false);
}

void WUpdateReward::OnButtonClick(const std::string& buttonName) {
    if (buttonName != "ok") return;
    if (WindowManager* windows = WindowManager::Instance()) windows->CloseActiveWindow(true);
}

void WUpdateReward::OnWindowClosed() {
    // The manager may tell a window twice (a close cut short by a scene
    // change); the reward is paid once.
    if (granted) return;
    granted = true;
    if (Core* core = RunningCore()) core->RemoveUnblockableObject(gameObject());
    Utilities::AddRegular(rewards, true, engine::Vector2{});
}
