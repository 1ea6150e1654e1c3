#pragma once
// The tutorial player on its real box template, playing a small table of two
// events instead of the shipped one: a fresh record in a temporary save
// folder, a host that notes what the player asks of the game, and a
// requirement key "flag:N" that passes for the numbers in `passing`.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/generated/DialogueData.h"
#include "content/generated/DialogueEventData.h"
#include "core/SaveSwitch.h"
#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "economy/DialogueManager.h"
#include "economy/dialogue/DialogueTemplate.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/start/Settings.h"
#include "tests/presentation/PresentationFixture.h"

namespace dialogue_testing {

inline DialogueEventDataRow Event(std::vector<std::string_view> cells) { return DialogueEventDataRow("row", cells); }
inline DialogueDataRow Line(std::vector<std::string_view> cells) { return DialogueDataRow("row", cells); }

// Event 0 "First" (lines 1-4): a plain line, a line whose button sends
// "start_round", a line that waits for "ready", points at "Target", keeps it
// tappable and goes on "tapped", and a last line shown on "next_ready" whose
// button sends "finish". Event 1 "Second" (lines 5-6, skippable, not for
// challenge play): a line of a type that is not shown, then one whose button
// sends "last_action". Event 2 "Third" (line 6 again) is started by code
// only and needs the front porch on screen.
inline std::vector<DialogueEventDataRow> FixtureEvents() {
    return {Event({"0", "First", "flag:1", "1", "4", "false", "true"}),
            Event({"1", "Second", "flag:2", "5", "6", "true", "false"}),
            Event({"2", "Third", "CHECK_FROM_CODE|flag:3|force_decor:front_porch", "6", "6", "false", "true"})};
}
inline std::vector<DialogueDataRow> FixtureLines() {
    // No Char Expression Type Button_1 Button_1_Key Button_2 Arrow Text Key_Text
    // ForceClickObject AppearTrigger HideTrigger Position AboveWindow FlipDisplay
    return {
        Line({"1", "Emma", "normal", "Script", "NEXT", "t_next", "", "", "", "t_hello", "", "", "", "0,0", "false", "false"}),
        Line({"2", "Emma", "normal", "Script", "GO|action:start_round", "t_go", "", "", "", "t_two", "", "", "", "0,0", "false", "false"}),
        Line({"3", "Emma", "normal", "Script", "", "", "", "Target", "", "t_three", "Target", "ready", "tapped", "0,-280", "false", "false"}),
        Line({"4", "Emma", "normal", "Script", "OK|action:finish", "t_ok", "", "", "", "t_four", "", "next_ready", "", "0,0", "true", "false"}),
        Line({"5", "Emma", "normal", "Note", "NEXT", "t_next", "", "", "", "t_five", "", "", "", "0,0", "false", "false"}),
        Line({"6", "Emma", "normal", "tutorial", "OK|action:last_action", "t_ok", "", "", "", "t_six", "", "", "", "0,0", "false", "true"}),
    };
}

class DialogueWorld : public engine::testing::PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::Log::SetEcho(false);
        logToken = engine::Log::AddListener([this](const engine::LogMessage& m) { logs.push_back(m.text); });
        std::string pattern = (std::filesystem::temp_directory_path() / "dwellory-dialogue-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        SaveManager::ResetStateForTests();
        SaveManager::SetSaveFolder(folder);
        engine::Preferences::SetDataFolder(folder);
        SetSaveDataAllowed(true);
        SaveManager::Init(nullptr);
        Record().playerName = "Rosa";
        Record().dialogueShowed = std::vector<bool>(2, false);
        Settings::showTutorials = true;

        engine::Localization& texts = engine::Localization::Instance();
        texts.LoadTable("EN",
                        "t_next\tNEXT\nt_go\tGO\nt_ok\tOK\nt_hello\tHello, (player_name)!\nt_two\tTwo\n"
                        "t_three\tThree\nt_four\tFour\nt_five\tFive\nt_six\tSix\n");
        texts.SetLanguage("EN");
        RequirementKeys::Register("flag", {RequirementArgument::Number,
                                           [this](const RequirementInput& in) { return passing.count(in.value) > 0; }});
        RequirementKeys::Register("force_decor", {RequirementArgument::Name, [](const RequirementInput& in) {
                                                      return in.roomIdx == RequirementKeys::ParseRoom(in.argument);
                                                  }});

        canvas = engine::Canvas::Create("Overlay Canvas", 50)->gameObject();
        RegisterDialogueTemplates();
        dialogue = BuildDialogueManager(canvas)->GetComponent<DialogueManager>();
        events = FixtureEvents();
        lines = FixtureLines();
        dialogue->eventTable = &events;
        dialogue->lineTable = &lines;
        dialogue->host.blockInput = [this](bool b) { blocked = b; };
        dialogue->host.setUnblockableObject = [this](engine::GameObject* o) { released.push_back(o->name); };
        dialogue->host.clearUnblockableObjects = [this] { released.clear(); };
        dialogue->host.playSound = [this](const std::string& s) { sounds.push_back(s); };
        dialogue->host.tutorialEvent = [this](const std::string& stage, const std::string& id) {
            analytics.push_back(stage + ":" + id);
        };
        Frames();  // the manager starts
    }
    void TearDown() override {
        RequirementKeys::Unregister("flag");
        RequirementKeys::Unregister("force_decor");
        engine::Log::RemoveListener(logToken);
        engine::Log::SetEcho(true);
        SaveManager::ResetStateForTests();
        SetSaveDataAllowed(true);
        engine::Preferences::SetDataFolder({});
        PresentationTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static PlayerData& Record() { return *SaveManager::playerData(); }
    bool BoxShown() const { return dialogue->rectTransform->gameObject()->activeSelf(); }
    std::string BoxText() const { return dialogue->textboxText->text; }
    bool ArrowShown() const { return dialogue->arrow->activeSelf(); }
    bool Logged(std::string_view part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::filesystem::path SavePath() const { return folder / "playerData.sav"; }

    engine::GameObject* canvas = nullptr;
    DialogueManager* dialogue = nullptr;
    std::vector<DialogueEventDataRow> events;
    std::vector<DialogueDataRow> lines;
    std::set<int> passing;
    bool blocked = false;
    std::vector<std::string> released, sounds, analytics, logs;
    std::filesystem::path folder;
    int logToken = 0;
};

}  // namespace dialogue_testing
