/*
 * Shows the promotion window if its bundle is loaded, and closes it on "ok". A click goes from
 * OnButtonClick to OnSaleEventClick, which checks the bundle before it asks WindowManager for the
 * window and returns false when a step fails.
 */
#include "economy/windows/SaleEventController.h"

#include <exception>

#include "engine/core/Log.h"
#include "flow/bundles/LoadAssetBundle.h"
#include "ui/WindowManager.h"

void SaleEventController::OnButtonClick(const std::string&) { OnSaleEventClick(); }

bool SaleEventController::OnSaleEventClick() {
    const auto found = LoadAssetBundle::assetBundleDict.find(kBundleName);
    // The checks run from left to right, so each pointer is tested before it is used.
    const bool loaded = found != LoadAssetBundle::assetBundleDict.end() && found->second && found->second->assetBundle &&
                        found->second->assetBundle->Contains("WPromo");
    if (!loaded) {
        engine::Log::Info("[SaleEventController] No \"event\" bundle loaded: no promotion to show");
        return false;
    }
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return false;
    // The bundle's reader registers the window it carries under this name.
    try {
        return windows->ShowWindow("Event/WPromo") != nullptr;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SaleEventController] The \"event\" bundle has no promotion window: ") + e.what());
        return false;
    }
}

void WPromo::OnButtonClick(const std::string& btnName) {
    WindowManager* windows = WindowManager::Instance();
    if (!windows) return;
    // The sound comes first and for any button; the name matters only for closing.
    windows->services.PlaySound("button_click");
    if (btnName == "ok") windows->CloseActiveWindow(true);
}
