/*
 * Opens the wheel's window only when the reachability check passes, and otherwise shows a
 * translated info box, so the window never opens without a connection.
 */
#include "decor/scene/DecorSpinWheel.h"

#include "engine/localization/Localization.h"
#include "platform/Reachability.h"
#include "ui/WindowManager.h"

void OpenDecorSpinWheel(WindowManager& windows) {
    if (Reachability::Current().IsReachable()) {
        windows.ShowWindow("Decor/WSpinningWheel");
        return;
    }
    const engine::Localization& texts = engine::Localization::Instance();
    windows.ShowInfo(texts.Translate("spinwheel_offline_info"), texts.Translate("spinwheel_offline_title"),
                     texts.Translate("ok"), {}, true, {}, false, true);
}
