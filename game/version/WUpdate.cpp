/*
 * Sends the player to the store page on "update", and at Start hides the close button when the
 * running version is below the minimum.
 */
#include "game/version/WUpdate.h"

#include "flow/start/Constants.h"
#include "game/version/VersionManager.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/services/Application.h"
#include "platform/Links.h"

void WUpdate::Start() {
    if (auto* text = descText.Get()) text->SetText(engine::Localization::Instance().Translate(DescKey));
    auto* versions = engine::GameObject::FindObjectOfType<VersionManager>(true);
    // The minimum is read from the VersionManager in the scene; when none is found, an empty text
    // is compared instead.
    const std::string minimum = versions ? versions->minimumVersion : std::string();
    if (VersionManager::IsVersionLower(engine::Application::Current().Version(), minimum))
        if (auto* close = closeButton.Get()) close->SetActive(false);
}

void WUpdate::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "update") Links::OpenLink(Constants::DW1_STORE_LINK_ANDROID);
}
