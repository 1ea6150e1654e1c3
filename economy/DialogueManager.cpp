/*
 * Plays tutorial events line by line and keeps the screen, the input block and the save hold in
 * step with them. An event is picked by the requirement scan or by id, and ShowLine turns the row
 * at the current counter into a box, an arrow and a set of tappable objects. Button presses and
 * named game events then move the counter on, hide the box to wait for a trigger, or end the
 * event. currentDialogueId and currentDialogueCounter are the shared state behind every step.
 * Start must run before a line is shown, because it finds the container and the button labels.
 */
#include "economy/DialogueManager.h"

#include <stdexcept>

#include "content/generated/DialogueData.h"
#include "content/generated/DialogueEventData.h"
#include "core/SaveSwitch.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/Utilities.h"
#include "economy/dialogue/DialogueTargets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/start/SeamJournal.h"
#include "flow/start/Settings.h"

using engine::GameObject;
using engine::Vector3;
using Vec2 = engine::Vector2;

namespace {

// A requirement entry that acts as a marker: the tutorial scan skips events that carry it, and the
// start-by-id checks strip it before testing the rest.
constexpr const char* kCheckFromCode = "CHECK_FROM_CODE";
constexpr const char* kPortraitTemplate = "AllScene/CharacterIcons/dpbig_";
constexpr float kBoxScaleSeconds = 0.2f;
constexpr float kArrowBobSeconds = 0.5f;
// The arrow's rules are written in view units; the overlay canvas has 100
// design pixels to a unit.
constexpr float kPixelsPerUnit = 100;

bool StartsOnlyFromCode(const std::vector<std::string>& requirements) {
    for (const std::string& r : requirements)
        if (r == kCheckFromCode) return true;
    return false;
}

std::vector<std::string> WithoutCheckFromCode(const std::vector<std::string>& requirements) {
    std::vector<std::string> out;
    for (const std::string& r : requirements)
        if (r != kCheckFromCode) out.push_back(r);
    return out;
}

// An empty key stays empty instead of being looked up, which matters because an empty label is
// what hides a button.
std::string Translate(const std::string& key) {
    return key.empty() ? std::string() : engine::Localization::Instance().Translate(key);
}

std::string PlayerName() {
    const PlayerData* record = SaveManager::playerData();
    return record && record->playerName ? *record->playerName : std::string();
}

template <class T>
void Call(const std::function<T>& hook, auto&&... args) {
    // Hooks are optional. Calling an empty std::function would throw, so an unset hook is skipped.
    if (hook) hook(std::forward<decltype(args)>(args)...);
}

}  // namespace

DialogueManager::DialogueManager() = default;

const std::vector<DialogueEventDataRow>& DialogueManager::Events() const {
    return eventTable ? *eventTable : DialogueEventData::Instance().Rows;
}
const std::vector<DialogueDataRow>& DialogueManager::Lines() const {
    return lineTable ? *lineTable : DialogueData::Instance().Rows;
}

// An id or a line range outside the tables is a content fault: it fails
// loudly instead of showing some other line.
const DialogueEventDataRow& DialogueManager::EventRow(int dialogueId) const {
    const auto& events = Events();
    if (dialogueId < 0 || dialogueId >= static_cast<int>(events.size()))
        throw std::out_of_range("[DialogueManager] No dialogue event " + std::to_string(dialogueId));
    return events[dialogueId];
}
const DialogueDataRow& DialogueManager::LineRow(int index) const {
    const auto& lines = Lines();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        throw std::out_of_range("[DialogueManager] No dialogue line " + std::to_string(index + 1));
    return lines[index];
}

void DialogueManager::Awake() { SeamJournal::Record(kTypeName); }

void DialogueManager::Start() {
    HideArrow();
    HideSkipButton();
    if (engine::Button* b = secondButton.Get()) b->gameObject()->SetActive(false);
    currentDialogueCounter = -1;
    currentCharacterId = CharacterID::None;
    currentDialogueId = -1;
    if (engine::Button* b = firstButton.Get())
        if (GameObject* t = b->gameObject()->Find("Text")) firstButtonText = t->GetComponent<engine::Text>();
    if (engine::Button* b = secondButton.Get())
        if (GameObject* t = b->gameObject()->Find("Text")) secondButtonText = t->GetComponent<engine::Text>();
    if (GameObject* container = gameObject()->Find("Container")) rectTransform = container->rectTransform();
    // The lambda holds a bare this pointer, so the token is kept for OnDestroy to remove the
    // subscription before the object goes.
    eventToken = DialogueEvent.Subscribe([this](const std::string& evt) { OnDialogueEventTriggered(evt); });
    if (engine::RectTransform* c = rectTransform.Get()) c->gameObject()->SetActive(false);
    flippedDisplay = false;
}

void DialogueManager::OnDestroy() {
    if (eventToken) DialogueEvent.Unsubscribe(eventToken);
    eventToken = 0;
}

// Table order is the priority: the first event that qualifies wins and the scan stops. True means
// that an event was picked, not that a box is up, because ShowLine may only mark it as shown on
// difficulty level 1.
bool DialogueManager::CheckForAvailableTutorial(bool force) {
    if (!Settings::showTutorials || IsShowing()) return false;
    const PlayerData* record = SaveManager::playerData();
    const int room = record ? record->currentRoom : 0;
    for (const DialogueEventDataRow& row : Events()) {
        // A shown event is passed over before its requirements are read: the
        // answer is the same, and this runs after every decor purchase.
        if (!force && IsDialogueShown(row.Id_)) continue;
        if (StartsOnlyFromCode(row.Requirement_)) continue;
        if (!Utilities::CheckRequirements(room, row.Requirement_)) continue;
        Call(host.tutorialEvent, std::string("start"), row.Events_);
        ShowDialogue(row.Id_, 0, force);
        return true;
    }
    return false;
}

void DialogueManager::ShowDialogue(DialogueID dialogueId, int dialogueCounter, bool force) {
    ShowDialogue(static_cast<int>(dialogueId), dialogueCounter, force);
}

// The entry point for outside callers, which refuses to interrupt a running event. Moves within an
// event call ShowLine directly, since this check would reject them.
void DialogueManager::ShowDialogue(int dialogueId, int dialogueCounter, bool force) {
    // Taking over would leave the running event unfinished and its screen
    // objects released or blocked for the wrong line.
    if (EventRuns()) {
        engine::Log::Warning("[DialogueManager] Dialogue " + std::to_string(dialogueId) +
                             " not started: dialogue " + std::to_string(currentDialogueId) + " is running");
        return;
    }
    ShowLine(dialogueId, dialogueCounter, force);
}

void DialogueManager::ShowLine(int dialogueId, int dialogueCounter, bool force) {
    if (IsDialogueShown(dialogueId) && !force) return;
    const DialogueEventDataRow& event = EventRow(dialogueId);
    const PlayerData* record = SaveManager::playerData();
    // On difficulty level 1 an event is recorded as shown without being displayed, unless its row
    // sets IgnoreChallenge_.
    if (record && record->difficultyLevel == 1 && !event.IgnoreChallenge_) {
        SetDialogShowed(dialogueId);
        return;
    }
    // The position is stored before the line is examined, because NextDialogue below continues
    // from these fields.
    currentDialogueId = dialogueId;
    currentDialogueCounter = dialogueCounter;
    currentForce = force;
    const DialogueDataRow& line = LineRow(event.DialogueStart_ + dialogueCounter - 1);
    // Lines of other types are passed over. NextDialogue and ShowLine call each other until a line
    // can be shown, one waits for a trigger, or the event ends.
    if (!DialogueRules::IsShownLineType(line.Type_)) {
        NextDialogue();
        return;
    }
    firstButtonAction.clear();
    secondButtonAction.clear();
    const DialogueButtons buttons = DialogueRules::ReadButtons(line);
    Call(host.refreshSceneButtons);

    HideArrow();
    if (!line.Arrow_.empty()) PointArrowAt(line.Arrow_);

    // The previous line's objects go back under the block before this line's are released; the
    // other order would drop the new ones as well.
    Call(host.clearUnblockableObjects);
    const bool releasedSome = ReleaseClickableObjects(line.ForceClickObject_);
    // The box shares the overlay canvas with the windows (so a line can sit
    // below or above them), which is under the blocker: its buttons are
    // released like the line's own objects.
    if (engine::RectTransform* box = rectTransform.Get()) Call(host.setUnblockableObject, box->gameObject());
    if (event.Skippable_) ShowSkipButton();

    const std::string firstLabel = Translate(line.Button_1_Key_);
    const CharacterID character = Utilities::ParseEnum<CharacterID>(line.Char_);
    ShowDialogue(Translate(line.Key_Text_), character, line.Expression_, firstLabel, buttons.firstAction,
                 buttons.secondLabel, buttons.secondAction, {line.Position_.x, line.Position_.y}, line.AboveWindow_,
                 line.FlipDisplay_, false);

    // A line without a button that waits for a tap on an object nobody can
    // see would hold the input block with nothing left to tap.
    if (!releasedSome && firstLabel.empty() && buttons.secondLabel.empty()) {
        // releasedSome is false only when at least one name was given, so the list has a front
        // element here.
        engine::Log::Error("[DialogueManager] Nothing to tap for dialogue line " + std::to_string(line.No_) +
                           ": no active object named " + line.ForceClickObject_.front() + "; the dialogue ends");
        EndDialogue();
    }
}

// Puts one line on screen: it holds saving, blocks input, fills the box and grows it into place.
// Both event lines and custom texts pass through here. The expression argument is not used.
void DialogueManager::ShowDialogue(const std::string& text, CharacterID characterId, const std::string& /*expression*/,
                                   const std::string& firstLabel, const std::string& firstAction,
                                   const std::string& secondLabel, const std::string& secondAction, Vec2 position,
                                   bool aboveWindow, bool flipDisplay, bool customText) {
    // Saving stays held until SetDialogShowed, or EndDialogue for a custom text, allows it again.
    SetSaveDataAllowed(false);
    Call(host.blockInput, true);
    engine::RectTransform* container = rectTransform.Get();
    if (container) {
        // The box starts at zero size so that the tween below can grow it to full scale.
        container->localScale = Vector3(0, 0, 1);
        container->gameObject()->SetActive(true);
    }
    if (engine::Text* t = textboxText.Get()) t->text = DialogueRules::WithPlayerName(text, PlayerName());
    // The portrait is rebuilt only when the speaker changes. A line without a character leaves the
    // old portrait object in place.
    if (characterId != CharacterID::None && characterId != currentCharacterId) SetPortrait(characterId);
    // Mirroring negates x, so it may run only when the side changes. A part at 120 moves to -120
    // on the first flipped line and stays there on a second one; negating on each line would send
    // it back.
    if (flipDisplay != flippedDisplay) {
        for (engine::RectTransform* r : {textbox.Get(), charBG.Get(), buttonsPanel.Get()})
            if (r) r->anchoredPosition.x = -r->anchoredPosition.x;
    }
    flippedDisplay = flipDisplay;
    if (engine::Image* portrait = characterImg.Get()) portrait->transform()->localScale.x = flipDisplay ? -1.0f : 1.0f;
    if (engine::Transform* bg = textboxBG.Get()) bg->localScale.x = flipDisplay ? 1.0f : -1.0f;
    // A line without a character shows no box, yet its arrow, released objects and input block
    // remain in force.
    if (characterId == CharacterID::None && container) container->gameObject()->SetActive(false);

    SetButton(firstButton.Get(), firstButtonText.Get(), firstLabel);
    SetButton(secondButton.Get(), secondButtonText.Get(), secondLabel);
    firstButtonAction = firstAction;
    secondButtonAction = secondAction;

    if (container) container->anchoredPosition = DialogueTargets::KeepBoxOnScreen(*container, position);
    if (gameObject()) {
        // Sibling order decides what covers what: last puts the dialogue over the windows, first
        // puts it under them.
        if (aboveWindow) transform()->SetAsLastSibling();
        else transform()->SetAsFirstSibling();
    }

    if (container) {
        // A grow tween left over from the previous line is stopped first, or two tweens would
        // write the same scale.
        engine::Tweens::KillTarget(engine::ObjectHandle(container));
        // The callbacks hold a handle rather than a pointer, so a container destroyed during the
        // tween reads as null and is skipped.
        engine::Tweens::To<Vector3>([c = engine::Handle<engine::RectTransform>(container)] {
                return c.Get() ? c.Get()->localScale : Vector3::One();
            },
            [c = engine::Handle<engine::RectTransform>(container)](Vector3 s) {
                if (auto* r = c.Get()) r->localScale = s;
            },
            Vector3::One(), kBoxScaleSeconds)
            .SetEase(engine::Ease::OutSine)
            .SetUpdate(true)
            .SetTarget(engine::ObjectHandle(container));
    }
    currentCharacterId = characterId;

    // INT_MAX marks a text outside the tables. IsShowing is then true but EventRuns is false, so
    // triggers and NextDialogue ignore it and no row is looked up for it. EndDialogue recognises
    // the same value.
    if (customText) {
        firstButtonAction.clear();
        secondButtonAction.clear();
        currentDialogueId = INT_MAX;
        currentDialogueCounter = -1;
        HideArrow();
    }
}

// An empty text switches the button off, so the label alone decides whether a button is visible.
void DialogueManager::SetButton(engine::Button* button, engine::Text* label, const std::string& text) {
    if (!button) return;
    button->gameObject()->SetActive(!text.empty());
    if (label) label->text = text;
}

void DialogueManager::SetPortrait(CharacterID characterId) {
    if (engine::Image* old = characterImg.Get()) GameObject::Destroy(old->gameObject());
    // Cleared at once, so that an early return or a prefab without an Image leaves no reference to
    // the destroyed portrait.
    characterImg = nullptr;
    engine::Transform* parent = charTransform.Get();
    if (!parent) return;
    // The resource name ends in the numeric value of the character, so renumbering CharacterID
    // would load other portraits.
    GameObject* portrait =
        engine::Resources::Instantiate(kPortraitTemplate + std::to_string(static_cast<int>(characterId)),
                                       parent->gameObject());
    if (auto* image = portrait->GetComponent<engine::Image>()) {
        // The portrait must not catch taps meant for what lies around or behind it.
        image->raycastTarget = false;
        characterImg = image;
    }
}

void DialogueManager::PointArrowAt(const std::string& targetName) {
    GameObject* target = GameObject::Find(targetName, false);
    if (!target) {
        engine::Log::Error("[DialogueManager] Item not found for showing arrow. Item name: " + targetName);
        return;
    }
    GameObject* arrowObject = arrow.Get();
    const DialogueTargets::Placement place = DialogueTargets::Locate(*target, arrowObject ? arrowObject : gameObject());
    // The arrow rules work in view units, so a centre at 250 pixels becomes 2.5; ShowArrow
    // multiplies by the same factor to get back to pixels.
    const Vec2 p = place.centre / kPixelsPerUnit;
    ShowArrow(p, DialogueArrow::AUTO, DialogueRules::ArrowDistance(p, place.halfSize / kPixelsPerUnit));
}

void DialogueManager::ShowArrow(Vec2 position, DialogueArrow direction, float distance) {
    GameObject* arrowObject = arrow.Get();
    if (!arrowObject) return;
    const ArrowPlacement place = DialogueRules::PlaceArrow(position, direction, distance);
    arrowObject->SetActive(true);
    engine::RectTransform* rect = arrowObject->rectTransform();
    // The old bob is stopped before the new position is set, since it would otherwise keep pulling
    // the arrow to its former place.
    engine::Tweens::KillTarget(engine::ObjectHandle(arrowObject));
    rect->localRotation = place.rotation;
    rect->anchoredPosition = place.position * kPixelsPerUnit;
    engine::Handle<engine::RectTransform> handle(rect);
    // Swings without end between the resting place and that place plus the bob. It has no finish
    // of its own: HideArrow or the next ShowArrow kills it through its target.
    engine::Tweens::To<Vec2>([handle] { return handle.Get() ? handle.Get()->anchoredPosition : Vec2{}; },
                                [handle](Vec2 v) {
                                    if (auto* r = handle.Get()) r->anchoredPosition = v;
                                },
                                (place.position + place.bob) * kPixelsPerUnit, kArrowBobSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true)
        .SetTarget(engine::ObjectHandle(arrowObject));
}

void DialogueManager::HideArrow() {
    GameObject* arrowObject = arrow.Get();
    if (!arrowObject) return;
    engine::Tweens::KillTarget(engine::ObjectHandle(arrowObject));
    arrowObject->SetActive(false);
}

// With no names, or only empty ones, the result is true, because such a line does not depend on an
// object being tapped. ShowLine uses false to detect a line that could leave the player stuck.
bool DialogueManager::ReleaseClickableObjects(const std::vector<std::string>& names) {
    bool anyNamed = false;
    bool released = false;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        anyNamed = true;
        for (GameObject* o : DialogueTargets::AllNamed(name)) {
            // Inactive objects cannot be seen or tapped, so they do not count as released.
            if (!o->activeInHierarchy()) continue;
            Call(host.setUnblockableObject, o);
            released = true;
        }
    }
    return released || !anyNamed;
}

void DialogueManager::ShowSkipButton() {
    if (engine::Button* b = skipButton.Get()) b->gameObject()->SetActive(true);
}
void DialogueManager::HideSkipButton() {
    if (engine::Button* b = skipButton.Get()) b->gameObject()->SetActive(false);
}

void DialogueManager::NextDialogue() {
    if (!EventRuns()) return;
    const DialogueEventDataRow& event = EventRow(currentDialogueId);
    const int next = event.DialogueStart_ + currentDialogueCounter;  // 0-based row of the next line
    if (next < event.DialogueEnd_) {
        // A line with an appear trigger is not shown yet. The box is hidden but the id and counter
        // stay, so OnDialogueEventTriggered finds this same line as the next one when its trigger
        // arrives.
        if (LineRow(next).AppearTrigger_.empty()) ShowLine(currentDialogueId, currentDialogueCounter + 1, currentForce);
        else HideDialogue();
        return;
    }
    EndDialogue();
}

void DialogueManager::OnDialogueEventTriggered(const std::string& evt) {
    if (!EventRuns()) return;
    // The id and counter are copied because ShowLine below changes both, while the hide test still
    // concerns the line that was current when the event came in.
    const int id = currentDialogueId;
    const DialogueEventDataRow& event = EventRow(id);
    const int counter = currentDialogueCounter;
    const int next = event.DialogueStart_ + counter;
    const int rows = static_cast<int>(Lines().size());
    // The next line must still belong to this event.
    if (next < rows && next < event.DialogueEnd_) {
        const std::string& appear = Lines()[next].AppearTrigger_;
        if (!appear.empty() && appear == evt) ShowLine(id, counter + 1, currentForce);
    }
    // ShowLine may have ended the event, in which case the id no longer matches and there is
    // nothing left to hide.
    if (next <= rows && next >= 1 && currentDialogueId == id) {
        const std::string& hide = Lines()[next - 1].HideTrigger_;
        if (!hide.empty() && hide == evt) {
            // With lines remaining, the event only hides and waits for the next appear trigger;
            // after its last line it ends.
            if (next < event.DialogueEnd_) HideDialogue();
            else EndDialogue();
        }
    }
}

// Clears the screen but not the event: the position, the input block and the save hold are kept,
// so a waiting event still counts as running. Ending it is the work of EndDialogue.
void DialogueManager::HideDialogue() {
    if (engine::RectTransform* c = rectTransform.Get()) c->gameObject()->SetActive(false);
    HideArrow();
    HideSkipButton();
    Call(host.clearUnblockableObjects);
}

void DialogueManager::OnButtonClick(const std::string& btnName) {
    Call(host.playSound, std::string("button_click"));
    if (btnName == "button1") {
        ExecuteAction(firstButtonAction);
    } else if (btnName == "button2") {
        ExecuteAction(secondButtonAction);
    } else if (btnName == "skip") {
        if (!EventRuns()) return;
        const DialogueEventDataRow& event = EventRow(currentDialogueId);
        // Skipping still sends the first button action of the event's last line, so listeners get
        // the action that pressing through to the end would have sent.
        const std::string action = DialogueRules::FirstButtonAction(LineRow(event.DialogueEnd_ - 1));
        if (!action.empty()) ExecuteAction(action);
        // If the action step already ended the event, this call finds no running id and only
        // repeats the hiding and unblocking.
        EndDialogue();
    }
}

// The action is taken by value: the next line replaces the stored ones.
void DialogueManager::ExecuteAction(std::string action) {
    // After the last line this has already ended the event, so a listener to the action can start
    // another dialogue without being refused.
    NextDialogue();
    if (!action.empty()) DialogueActionEvent.Raise(action);
}

void DialogueManager::EndDialogue() {
    if (EventRuns()) {
        const int id = currentDialogueId;
        // The id is still set while DialogueShowed is raised, so a listener that starts another
        // dialogue from there is refused as if this one were running.
        SetDialogShowed(id);
        Call(host.tutorialEvent, std::string("complete"), EventRow(id).Events_);
    } else if (currentDialogueId == INT_MAX) {
        // A custom text has no table entry to mark as shown, so only the save hold is lifted.
        SetSaveDataAllowed(true);
    }
    HideDialogue();
    Call(host.blockInput, false);
    currentDialogueId = -1;
    currentDialogueCounter = -1;
}

void DialogueManager::RefreshDialogHierarchy() {
    if (!EventRuns()) return;
    const DialogueEventDataRow& event = EventRow(currentDialogueId);
    // This only raises the dialogue. A line not marked AboveWindow_ keeps its current place.
    if (LineRow(event.DialogueStart_ + currentDialogueCounter - 1).AboveWindow_) transform()->SetAsLastSibling();
}

bool DialogueManager::IsDialogueShown(int dialogueId) const { return Utilities::IsDialogueShownInRecord(dialogueId); }

bool DialogueManager::IsDialogueShown(int dialogueId, bool countSwitchedOff) const {
    return (countSwitchedOff && !Settings::showTutorials) || IsDialogueShown(dialogueId);
}

void DialogueManager::SetDialogShowed(DialogueID dialogueId) { SetDialogShowed(static_cast<int>(dialogueId)); }

void DialogueManager::SetDialogShowed(int dialogueId) {
    // The hold is lifted first, so that the save requested below is not held back with the others.
    SetSaveDataAllowed(true);
    PlayerData* record = SaveManager::playerData();
    // A negative id leaves the record untouched, but the save request and the DialogueShowed event
    // still follow.
    if (record && dialogueId >= 0) {
        if (!record->dialogueShowed) record->dialogueShowed.emplace();
        auto& shown = *record->dialogueShowed;
        // The list grows on demand: with 3 entries and id 5 it becomes 6 long, and entries 3 and 4
        // are false.
        if (static_cast<int>(shown.size()) <= dialogueId) shown.resize(dialogueId + 1, false);
        shown[dialogueId] = true;
    }
    SaveManager::SaveGame(true, false, false);
    DialogueShowed.Raise(this, dialogueId);
}

bool DialogueManager::ShowDialogueIfMetRequirement(int id) {
    if (!Settings::showTutorials || IsShowing()) return false;
    const PlayerData* record = SaveManager::playerData();
    const int room = record ? record->currentRoom : 0;
    // The marker is removed because this call is itself a start from code; the remaining
    // requirements must still pass.
    if (!Utilities::CheckRequirements(room, WithoutCheckFromCode(EventRow(id).Requirement_)) || IsDialogueShown(id))
        return false;
    ShowDialogue(id, 0, false);
    return true;
}

// Returns the room named by the force_decor requirement that keeps event id from starting. The
// result is -1 when tutorials are off, a dialogue is showing, the event was already shown, or the
// failed requirement is another one or has no colon.
int DialogueManager::CheckForForceDecorRoom(int id) {
    if (!Settings::showTutorials || IsShowing() || IsDialogueShown(id)) return -1;
    const PlayerData* record = SaveManager::playerData();
    const int roomIdx = record ? record->currentRoom : 0;
    const auto failed = Utilities::GetNotPassedRequirement(WithoutCheckFromCode(EventRow(id).Requirement_), roomIdx);
    if (!failed || failed->find("force_decor") == std::string::npos) return -1;
    const auto colon = failed->find(':');
    if (colon == std::string::npos) return -1;
    // The room is the text after the first colon, trimmed of spaces: "force_decor: 4" yields "4".
    std::string room = failed->substr(colon + 1);
    while (!room.empty() && room.front() == ' ') room.erase(room.begin());
    while (!room.empty() && room.back() == ' ') room.pop_back();
    return RequirementKeys::ParseRoom(room);
}
