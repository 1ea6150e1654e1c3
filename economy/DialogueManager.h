#pragma once
// The dialogue and tutorial player on the template "AllScene/DialogueManager"
// (under the overlay canvas, so it survives scene changes). It plays the
// events of DialogueEventData, each a run of DialogueData lines: a portrait,
// a text, up to two buttons, a pointing arrow and the objects that stay
// tappable while the rest of the screen is blocked.
//
// It owns the two channels the rest of the game talks to the tutorial
// through: every subsystem reports game events by name on DialogueEvent (a
// waiting line comes up on its appear trigger, a line goes on its hide
// trigger), and pressed dialogue buttons send action names on
// DialogueActionEvent to the scene controllers, after the next line (or the
// end of the event) is already in place.
//
// While an event runs the input block is on and saving is held back; the
// save requests of that time are written when the event ends (SaveManager
// remembers them).
#include <climits>
#include <string>
#include <vector>

#include "core/CharacterID.h"
#include "core/DialogueID.h"
#include "economy/dialogue/DialogueHost.h"
#include "economy/dialogue/DialogueRules.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

class DialogueDataRow;
class DialogueEventDataRow;
namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class DialogueManager : public engine::ComponentOf<DialogueManager>, public engine::IButtonClickReceiver {
public:
    static constexpr const char* kTypeName = "DialogueManager";
    using DialogueArrow = ::DialogueArrow;
    using StringEvent = engine::EventChannel<std::string>;
    // (sender, dialogueId)
    using DialogueShownEventHandler = engine::EventChannel<DialogueManager*, int>;

    // Box parts, set by the template.
    engine::Handle<engine::Transform> charTransform;
    engine::Handle<engine::Text> textboxText;
    engine::Handle<engine::Transform> textboxBG;
    engine::Handle<engine::RectTransform> textbox;
    engine::Handle<engine::RectTransform> charBG;
    engine::Handle<engine::RectTransform> buttonsPanel;
    engine::Handle<engine::Button> firstButton;
    engine::Handle<engine::Button> secondButton;
    engine::Handle<engine::Text> firstButtonText;   // the child "Text", taken at start
    engine::Handle<engine::Text> secondButtonText;  // the child "Text", taken at start
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<engine::Image> characterImg;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<engine::RectTransform> rectTransform;  // the child "Container", taken at start

    CharacterID currentCharacterId = CharacterID::None;
    int currentDialogueId = -1;
    int currentDialogueCounter = -1;
    std::string firstButtonAction;
    std::string secondButtonAction;
    bool flippedDisplay = false;

    DialogueShownEventHandler DialogueShowed{"DialogueManager.DialogueShowed"};
    StringEvent DialogueEvent{"DialogueManager"};
    StringEvent DialogueActionEvent{"DialogueManager"};

    DialogueHost host;
    // The tables played; the shipped ones unless a test hands in its own.
    const std::vector<DialogueEventDataRow>* eventTable = nullptr;
    const std::vector<DialogueDataRow>* lineTable = nullptr;

    DialogueManager();

    bool IsShowing() const { return currentDialogueId >= 0; }

    // Start-up's order check notes the manager.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the first event, in table order, whose requirements pass and
    // that was not shown yet (with force: shown ones too). False when
    // tutorials are off, an event runs or none may start.
    bool CheckForAvailableTutorial(bool force);
    // Starts event dialogueId at line dialogueCounter. A start while another
    // event runs is ignored (and logged): the running one keeps the screen.
    void ShowDialogue(int dialogueId, int dialogueCounter, bool force);
    void ShowDialogue(DialogueID dialogueId, int dialogueCounter, bool force);
    void EndDialogue();
    // Keeps a line marked AboveWindow over a window that just opened.
    void RefreshDialogHierarchy();
    // "button1", "button2" and "skip".
    void OnButtonClick(const std::string& btnName) override;

    bool IsDialogueShown(int dialogueId) const;
    // Also true whenever tutorials are switched off.
    bool IsDialogueShown(int dialogueId, bool countSwitchedOff) const;
    void SetDialogShowed(int dialogueId);
    void SetDialogShowed(DialogueID dialogueId);

    // Not called by the game.
    bool ShowDialogueIfMetRequirement(int id);
    int CheckForForceDecorRoom(int id);

    // The presenting step; with customText the box shows a text outside any
    // event (the game never does).
    void ShowDialogue(const std::string& text, CharacterID characterId, const std::string& expression,
                      const std::string& firstLabel, const std::string& firstAction, const std::string& secondLabel,
                      const std::string& secondAction, engine::Vector2 position, bool aboveWindow, bool flipDisplay,
                      bool customText);

    void ShowArrow(engine::Vector2 position, DialogueArrow direction, float distance);
    void HideArrow();

private:
    const std::vector<DialogueEventDataRow>& Events() const;
    const std::vector<DialogueDataRow>& Lines() const;
    const DialogueEventDataRow& EventRow(int dialogueId) const;
    const DialogueDataRow& LineRow(int zeroBasedIndex) const;
    bool EventRuns() const { return currentDialogueId >= 0 && currentDialogueId < INT_MAX; }

    void ShowLine(int dialogueId, int dialogueCounter, bool force);
    void NextDialogue();
    void HideDialogue();
    void ShowSkipButton();
    void HideSkipButton();
    void ExecuteAction(std::string action);
    void OnDialogueEventTriggered(const std::string& evt);
    void PointArrowAt(const std::string& targetName);
    // The active objects released above the block; false when names were
    // given and none of them is on screen.
    bool ReleaseClickableObjects(const std::vector<std::string>& names);
    void SetPortrait(CharacterID characterId);
    void SetButton(engine::Button* button, engine::Text* label, const std::string& text);

    bool currentForce = false;
    StringEvent::Token eventToken = 0;
};
