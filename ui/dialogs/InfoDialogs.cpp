/*
 * Opens the WInfo window in two ways. ShowInfo packs its arguments into a WInfoData and lets the
 * window manager show it, while CreateAndShowMessageDialog instantiates the template itself and
 * sets the window up through its setters. Both return null when no window or no WInfo component
 * can be had, so callers must check the result.
 */
#include "ui/dialogs/InfoDialogs.h"

#include "engine/core/Resources.h"
#include "ui/WInfoData.h"
#include "ui/WindowManager.h"
#include "ui/dialogs/WInfo.h"

WInfo* ShowInfo(WindowManager& manager, const std::string& message, const std::string& title,
                const std::string& posButtonText, std::function<void()> positiveAction, bool negButtonActive,
                std::function<void()> negativeAction, bool isLoading, bool closeable, bool useAnim) {
    WInfoData data;
    data.title = title;
    data.message = message;
    data.posButtonText = posButtonText;
    data.posAction = std::move(positiveAction);
    data.negAction = std::move(negativeAction);
    data.negButtonActive = negButtonActive;
    data.isLoading = isLoading;
    data.closeableByPressingBack = closeable;
    engine::GameObject* window = manager.ShowWindow("AllScene/WInfo", data, useAnim);
    return window ? window->GetComponent<WInfo>() : nullptr;
}

WInfo* CreateAndShowMessageDialog(WindowManager& manager, const std::string& message, bool closeable,
                                  bool isLoading) {
    if (!engine::Resources::HasTemplate("Windows/AllScene/WInfo")) return nullptr;
    engine::GameObject* window = engine::Resources::Instantiate("Windows/AllScene/WInfo");
    auto* info = window ? window->GetComponent<WInfo>() : nullptr;
    if (!info) return nullptr;
    info->SetTitle("");
    info->SetMessage(message);
    // Without data the buttons would do nothing; a close button that does
    // not close is worse than none, so both close the window.
    info->positiveAction = info->CloseThisWindow();
    // Both closing actions hold only a handle to the window, so one kept after the window is gone
    // does nothing.
    info->negativeAction = info->CloseThisWindow();
    info->SetCloseable(closeable);
    // This comes after SetCloseable because loading locks the window; in the other order a
    // closeable of true would lift that lock at once.
    info->SetIsLoading(isLoading);
    if (auto* controller = window->GetComponent<WindowController>()) {
        // The controller must know its manager before it shows the window, as this window was not
        // created through the manager.
        controller->manager = engine::Handle<WindowManager>(&manager);
        controller->ShowWindow();
    }
    return info;
}
