#pragma once
// Opens a dialog with a short pop (the panel grows from a line while its
// title and lower strip move apart) and closes it the reverse way; the back
// key closes it. The animations run on unscaled time, so a paused game still
// shows its dialogs.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"

namespace Quillmoth::UI {

class DialogController : public engine::ComponentOf<DialogController> {
public:
    static constexpr const char* kTypeName = "DialogController";
    using Action = std::function<void()>;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kButtonsDelay = 0.15f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kButtonsCloseSeconds = 0.1f;

    engine::Handle<engine::GameObject> window;
    // Templates may set these; the pop keeps its fixed times.
    float showDuration = 0.2f;
    float closeDuration = 0.2f;
    bool closableByPressingBack = true;
    engine::Handle<DialogController> prevDialogController;
    engine::EventChannel<> openEvent{"DialogController"};
    engine::EventChannel<> closedEvent{"DialogController"};

    void Show() { Show(Action{}); }
    void Show(Action action);
    void Close() { Close(Action{}); }
    void Close(Action action);
    void Hide(Action action);
    void setPrevious(DialogController* previous) { prevDialogController = previous; }
    void SetClosableByPressingBack(bool closeable) { closableByPressingBack = closeable; }

    void Awake() override;
    void Update() override;

    DialogController() = default;
    DialogController(const DialogController& o)
        : ComponentOf<DialogController>(o), showDuration(o.showDuration), closeDuration(o.closeDuration),
          closableByPressingBack(o.closableByPressingBack) {}

private:
    // Stops a pop still running, so a close cut short by a show (or a second
    // close) never hides the dialog later nor raises closedEvent twice.
    void StopPop();

};

}  // namespace Quillmoth::UI
