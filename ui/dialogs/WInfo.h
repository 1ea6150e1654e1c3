#pragma once
// The information window "AllScene/WInfo": a title, a message, an "ok"
// button, an optional close button and a loading spinner. The same window
// takes a plain "title|message" text through its WRewardInfo.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "ui/WInfoData.h"

namespace engine {
class Text;
}
class LoadingSpinnerController;
class WRewardInfo;
class WindowController;

class WInfo : public engine::ComponentOf<WInfo>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "WInfo";
    using Action = std::function<void()>;
    // How long a loading window stays shut (seconds of game time).
    static constexpr float kLoadingLockSeconds = 30;

    WInfo() = default;
    WInfo(const WInfo&) = delete;
    WInfo& operator=(const WInfo&) = delete;

    engine::Handle<LoadingSpinnerController> spinner;
    engine::Handle<engine::GameObject> goTitle;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtMessage;
    engine::Handle<engine::Button> negativeButton;  // the close button
    engine::Handle<engine::Button> positiveButton;  // the "ok" button
    Action positiveAction;
    Action negativeAction;

    void InitWithData(const WInfoData& data);
    void OnWindowClosed() {}
    void OnButtonClick(const std::string& name) override;

    void SetTitle(const std::string& title);
    void SetMessage(const std::string& desc);
    void SetIsLoading(bool state);
    void SetCloseable(bool state);
    void SetCloseableAfter(float seconds);

    // Closes this window as its template's close action does.
    Action CloseThisWindow();

    void Awake() override;

private:
    WindowController* Controller() const;
    void PlayClick() const;
};
