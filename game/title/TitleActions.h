#pragma once
// What the title scene and its windows ask of the rest of the game, in one
// place: sounds, windows, links, the record and its save.
#include <string>
#include <string_view>

#include "core/player/PlayerData.h"
#include <functional>

namespace engine {
class GameObject;
}

// The addresses of the studio's pages; any other value is a setting of ours,
// not the player's input.
namespace TitleLinks {
inline constexpr const char* SocialPage = "https://www.facebook.com/dwellorygame";
inline constexpr const char* MoreGamesPage = "https://play.google.com/store/apps/dev?id=dwellory.studio";
inline constexpr const char* RightsLine = "\xC2\xA9 2026 Dwellory Studio";
}  // namespace TitleLinks

void PlayTitleSound(const std::string& name);
inline void PlayButtonClick() { PlayTitleSound("button_click"); }

// Opens "Windows/<path>" through the window stack; null (logged) when there
// is no stack or no such template.
engine::GameObject* ShowTitleWindow(std::string_view path);
// The generic information window ("AllScene/WInfo") with a title, a message,
// a positive caption and action, and its second button.
void ShowInfoWindow(const std::string& message, const std::string& title, const std::string& posButtonText,
                    std::function<void()> positiveAction);
void CloseTopWindow();

// The live record; start-up runs first when none is installed.
PlayerData& TitleRecord();
// The usual save request: copy, no cloud, not immediate.
void RequestTitleSave();

// Whether the scene on screen is the decor scene.
bool IsDecorSceneActive();
