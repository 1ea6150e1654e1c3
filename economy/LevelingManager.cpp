/*
 * Turns the number of levels played in the player record into the next level's game, mode, scene,
 * time, difficulty and goal, and starts it. Game, mode and scene come from LevelingData, while
 * difficulty, goal item and background come from LevelGame, read at the same slot. PlayNextLevel
 * sets levelMode, and IncreaseLevelPlayed later reads it to decide what a finished level changes,
 * so the two belong together in that order. Minigames run beside this with their own count and
 * their own table. What the round itself knows is reached through hooks, and an empty hook falls
 * back to a fixed answer.
 */
#include "economy/LevelingManager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "content/generated/LevelDifficulty.h"
#include "content/generated/LevelGame.h"
#include "content/generated/LevelMiniGame.h"
#include "content/generated/LevelingData.h"
#include "core/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/services/Preferences.h"
#include "flow/ads/WrapperClass.h"
#include "flow/start/Core.h"
#include "flow/start/Settings.h"
#include "platform/AnalyticsLevelEvents.h"

namespace {

constexpr int kSceneCount = 15;

PlayerData* Record() { return SaveManager::playerData(); }

bool TestSwitchOn() { return Settings::testHOMode || Settings::testHOScene; }

// The first run of decimal digits, if the text has one.
std::optional<int> FirstNumber(const std::string& text) {
    auto first = std::find_if(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (first == text.end()) return std::nullopt;
    int value = 0;
    for (auto it = first; it != text.end() && std::isdigit(static_cast<unsigned char>(*it)); ++it) {
        // The limit below keeps this within int: the largest value multiplied again is 1,000,000,
        // which gives at most 10,000,009.
        value = value * 10 + (*it - '0');
        if (value > 1'000'000) break;  // a scene number, never this long
    }
    return value;
}

std::string FromHook(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

// Null only for an empty table, because LevelToPlay stays below this table's row count.
const LevelingDataRow* SlotRow() {
    const auto& rows = LevelingData::Instance().Rows;
    if (rows.empty()) return nullptr;
    return &rows[LevelingManager::LevelToPlay()];
}

// The slot is worked out from the length of LevelingData, not of this table, so it has to be
// tested against the rows here.
const LevelGameRow* LevelGameRowToPlay() {
    const auto& rows = LevelGame::Instance().Rows;
    const int slot = LevelingManager::LevelToPlay();
    return slot < static_cast<int>(rows.size()) ? &rows[slot] : nullptr;
}

const LevelMiniGameRow* MinigameRow() {
    const auto& rows = LevelMiniGame::Instance().Rows;
    if (rows.empty()) return nullptr;
    return &rows[LevelingManager::MinigameLevelToPlay()];
}

std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// Lowercases everything except the first letter of each word, and both '_' and a blank start a new
// word: "one_by_one" becomes "One_By_One".
std::string TitleCasedWords(std::string text) {
    bool start = true;
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
        start = c == '_' || c == ' ';
    }
    return text;
}

void ShowCurtainText(Core& core, const std::string& scene, int level, const std::string& picture,
                     const std::string& mode) {
    // Installed only when no source is set yet, so one connected elsewhere is kept. It reads
    // levelMode when it is called, not now, so later changes of mode show as well.
    if (!LoadingController::levelModeSource)
        LoadingController::levelModeSource = [] { return std::string(LevelModeName(LevelingManager::levelMode)); };
    // Without a loading screen the text is left out, and the caller goes on to load the scene all
    // the same.
    if (LoadingController* curtain = core.loadingController.Get()) curtain->setText(scene, level, engine::Sprite(picture), mode);
}

}  // namespace

const char* LevelModeName(LevelingManager::LevelMode mode) {
    switch (mode) {
        case LevelingManager::LevelMode::Debug: return "Debug";
        case LevelingManager::LevelMode::Story: return "Story";
        case LevelingManager::LevelMode::Event: return "Event";
        case LevelingManager::LevelMode::Minigame: return "Minigame";
        case LevelingManager::LevelMode::Extras: return "Extras";
    }
    return "Story";
}

// A missing record or a negative saved count reads as the opening level, so the slot arithmetic
// never sees a negative number.
int LevelingManager::LevelPlayed() {
    const PlayerData* record = Record();
    return record ? std::max(0, record->currentLevelPlayed) : 0;
}

// Expects the row count of the table the result will index, and returns a value below it; with one
// row or none that is 0.
int LevelingManager::SlotFor(int levelPlayed, int rowCount) {
    levelPlayed = std::max(0, levelPlayed);
    if (rowCount <= 1) return 0;
    if (levelPlayed < rowCount) return levelPlayed;
    // After the last row the sequence repeats rows 1 to rowCount - 1; row 0
    // (the opening level) is played once.
    const int r = levelPlayed % (rowCount - 1);
    // With 10 rows, level 9 plays row 9 and level 10 plays 10 % 9 = row 1. Level 18 leaves 0,
    // which stands for row 9.
    return r == 0 ? rowCount - 1 : r;
}

std::string LevelingManager::SceneCodeFor(const std::string& slotScene, int levelPlayed, int rowCount) {
    if (slotScene.empty()) return {};
    const std::optional<int> number = FirstNumber(slotScene);
    // A scene text without digits has nothing to move on, so it is the same in every pass.
    if (!number) return slotScene;
    // One scene further on for each full pass through the table.
    const int passes = rowCount > 0 ? std::max(0, levelPlayed) / rowCount : 0;
    // "HO14" with 10 rows at level 25 has 2 passes behind it, so 16 % 15 = 1 gives "HO1".
    int n = (*number + passes) % kSceneCount;
    // Scenes count from 1, so a remainder of 0 means the last one, 15.
    if (n == 0) n = kSceneCount;
    // Relies on a prefix of exactly two characters before the number; text after the number is not
    // carried over.
    return slotScene.substr(0, 2) + std::to_string(n);
}

int LevelingManager::LevelToPlay() {
    return SlotFor(LevelPlayed(), static_cast<int>(LevelingData::Instance().Rows.size()));
}

std::string LevelingManager::GetGameName() {
    // Either test switch forces a hidden-object level, whatever the slot row names.
    if (TestSwitchOn()) return HOG;
    const LevelingDataRow* row = SlotRow();
    return row ? row->_game : std::string();
}

std::string LevelingManager::GetGameMode() {
    // Only the mode switch counts here. With just the test scene switched on, the mode still comes
    // from the slot row.
    if (Settings::testHOMode) {
        const std::string chosen = FromHook(hooks.testMode);
        return chosen.empty() ? "CP" : chosen;
    }
    const LevelingDataRow* row = SlotRow();
    return row ? row->_mode : std::string();
}

std::string LevelingManager::GetGameScene() {
    const int level = LevelPlayed();
    // Also true for a round started outside the sequence, so its scene does not come from the
    // level table.
    if (Settings::testHOScene || (hooks.roundDebugMode && hooks.roundDebugMode())) {
        const std::string chosen = FromHook(hooks.testScene);
        // Without a chosen scene the levels walk through all 15: level 0 gives "HO1", level 14
        // "HO15" and level 15 "HO1" again.
        return chosen.empty() ? "HO" + std::to_string(level % kSceneCount + 1) : chosen;
    }
    const LevelingDataRow* row = SlotRow();
    if (!row) return {};
    return SceneCodeFor(row->_scene, level, static_cast<int>(LevelingData::Instance().Rows.size()));
}

void LevelingManager::PlayNextLevel() {
    const std::string game = GetGameName();
    const std::string mode = GetGameMode();
    const int level = LevelPlayed();
    // Set before the curtain text, whose mode source reads it, and kept for IncreaseLevelPlayed
    // when the level ends.
    levelMode = TestSwitchOn() ? LevelMode::Debug : LevelMode::Story;
    engine::Log::Info(std::string("[LevelingManager] levelMode ") + LevelModeName(levelMode));

    Core* core = Singleton<Core>::Instance();
    if (game == HOG) {
        const std::string scene = GetGameScene();
        const std::optional<int> number = FirstNumber(scene);
        // Scene codes count from 1 and the round's index from 0, so "HO7" passes 6. The round is
        // set before the scene that uses it is loaded.
        if (hooks.setHiddenObjectRound) hooks.setHiddenObjectRound(mode, number ? *number - 1 : -1);
        // The opening level takes name 0 even if its scene code has a number.
        const int k = level == 0 ? 0 : number.value_or(0);
        const std::string name = hooks.sceneName ? hooks.sceneName(k) : scene;
        if (core) {
            ShowCurtainText(*core, name, level, "HiddenObjectScene/BG/" + scene + "_BG", mode);
            // The opening level goes straight in; every later one waits for a tap.
            core->LoadScene(SceneID::HiddenObjectScene, {}, {}, true, level != 0);
        }
    } else if (game == M3) {
        if (core) {
            ShowCurtainText(*core, "Match 3", level, "AllScene/GameInfo/m3_info", mode);
            // Waits for a tap at every level, the opening one included.
            core->LoadScene(SceneID::Match3Scene, {}, {}, true, true);
        }
    } else {
        engine::Log::Warning("[LevelingManager] No game \"" + game + "\" to load for level " + std::to_string(level));
    }
    // The count belongs to one level, so it starts over with each call.
    WrapperClass::rewardedCountInCurrentLevel = 0;
    LevelAnalytics::Current().LevelStart(level);
}

void LevelingManager::IncreaseLevelPlayed() {
    PlayerData* record = Record();
    if (!record) return;
    const int level = LevelPlayed();
    // A test run only moves the count on in memory: it requests no save, reports no completion and
    // hands out no hint tools.
    if (levelMode == LevelMode::Debug) {
        record->currentLevelPlayed = level + 1;
        return;
    }
    // The other modes, minigames among them, leave the story count as it is.
    if (levelMode != LevelMode::Story) return;
    // Game and mode are derived from currentLevelPlayed, so they have to be read before it goes
    // up; afterwards they would describe the next level.
    if (GetGameName() != M3) {
        const std::string mode = GetGameMode();
        if (mode == ONET) record->onetLevel += 1;
        else if (mode == SQUARE_PUZZLE) record->currentSquarePuzzlePlayed += 1;
    }
    LevelAnalytics::Current().LevelComplete(level);
    // The opening level hands out the first hint tools: 3 magnifiers, 2
    // binoculars, 1 magnet.
    if (level == 0) record->currentAmulet = std::vector<int32_t>{3, 2, 1};
    record->currentLevelPlayed = level + 1;
    // Comes after all changes to the record, so the saved state holds the new count together with
    // the puzzle counts and hint tools.
    SaveManager::SaveGame(true, false, false);
    // One more than the levels played: finishing the opening level stores 2.
    engine::Preferences::SetInt("game_count", record->currentLevelPlayed + 1);
}

// The special round kinds decide first, then the difficulty, and only then the arcade and picture
// rules. An Express round therefore gets 6 even on Challenge.
int LevelingManager::LevelTimeFor(LevelRoundKind kind, bool pictureSearch, GameDifficulty difficulty, bool arcade) {
    switch (kind) {
        case LevelRoundKind::MemoryFlash: return 180;
        case LevelRoundKind::Express: return 6;
        case LevelRoundKind::Survival: return 300;
        default: break;
    }
    if (difficulty == GameDifficulty::Challenge) return 60;
    if (difficulty == GameDifficulty::Casual) return 120;
    // Arcade shortens only one-by-one rounds: 60 with pictures and 90 without, against 120 and 180
    // on the line below.
    if (arcade && kind == LevelRoundKind::OneByOne) return pictureSearch ? 60 : 90;
    return pictureSearch ? 120 : 180;
}

// With no hooks and no Core this reads as a plain picture round in arcade mode, which gives 120
// unless the difficulty is Challenge.
int LevelingManager::GetLevelTime() {
    const LevelRoundKind kind = hooks.roundKind ? hooks.roundKind() : LevelRoundKind::Other;
    const bool picture = hooks.pictureSearch ? hooks.pictureSearch() : true;
    const Core* core = Singleton<Core>::Instance();
    return LevelTimeFor(kind, picture, gameDifficulty, core ? core->arcadeMode : true);
}

bool LevelingManager::PassedNormalLeveling() {
    return LevelPlayed() >= static_cast<int>(LevelGame::Instance().Rows.size());
}

int LevelingManager::GetCurrentDifficulty() {
    // Past the table the difficulty stays at 4, although the slots go on repeating earlier rows.
    if (PassedNormalLeveling()) return 4;
    const LevelGameRow* row = LevelGameRowToPlay();
    return row ? row->Difficulty_ : 4;
}

const LevelDifficultyRow* LevelingManager::GetDifficultyRow() {
    const std::string mode = GetGameMode();
    const LevelDifficulty& table = LevelDifficulty::Instance();
    // Other games are looked up by their own mode, with blanks turned into underscores to form the
    // row name.
    if (GetGameName() != HOG) return table.GetRow(Underscored(mode));
    std::string letter = mode.substr(0, 1);
    // A second character from 'd' upwards belongs to the code: "Cl" keeps both letters, while "CP"
    // is cut to "C" because capitals sort before 'd', and ends at "Other_HO".
    if (mode.size() >= 2 && mode[1] >= 'd') letter = mode.substr(0, 2);
    if (letter == "H" || letter == "F" || letter == "Cl") {
        // The name key is rebuilt into a row name: "one_by_one" becomes "one by one", then "One By
        // One", then "One_By_One".
        std::string texture = hooks.modeTexture ? hooks.modeTexture(letter) : std::string("error");
        std::replace(texture.begin(), texture.end(), '_', ' ');
        return table.GetRow(Underscored(TitleCasedWords(texture)));
    }
    if (letter == "M") return table.GetRow("Memory_HO");
    if (letter == "D") return table.GetRow("Difference");
    return table.GetRow("Other_HO");
}

std::string LevelingManager::GetLevelTarget() {
    const LevelDifficultyRow* row = GetDifficultyRow();
    // The difficulty picks the column, so a difficulty of 2 reads "Goal_2". A mode without a row
    // gives an empty target.
    return row ? row->GetStringData("Goal_" + std::to_string(GetCurrentDifficulty())) : std::string();
}

std::string LevelingManager::GetGoalItem() {
    const LevelGameRow* row = LevelGameRowToPlay();
    return row ? row->GoalItem_ : std::string();
}

std::string LevelingManager::GetGameModeIcon() {
    const std::string game = GetGameName();
    if (game == HOG) return "hog_icon";
    if (game == M3) return "m3_icon";
    // Covers every other game name, the empty one included.
    return "puzzle_icon";
}

std::string LevelingManager::GetLevelBackground() {
    const int level = LevelPlayed();
    const int slots = static_cast<int>(LevelingData::Instance().Rows.size());
    const auto& rows = LevelGame::Instance().Rows;
    // In the first pass the slot equals the level, so the row's own background is used unchanged.
    if (level < slots) {
        const LevelGameRow* row = LevelGameRowToPlay();
        return row ? row->Background_ : std::string();
    }
    // Row 0, the opening level, is left out of the repeats, so a pass is one shorter than the
    // table.
    const int b = static_cast<int>(rows.size()) - 1;
    if (b <= 0) return {};
    int q = level / b;
    int index = level % b;
    // An exact multiple is the last row of the pass before. With 11 rows, level 20 gives q = 2 and
    // index 0, corrected to row 10 and q = 1.
    if (index == 0) {
        index = b;
        q -= 1;
    }
    const std::string& background = rows[index].Background_;
    const auto blank = background.find(' ');
    const std::optional<int> number = FirstNumber(background);
    // A background without a blank or a number cannot be moved on and is returned as it stands.
    if (blank == std::string::npos || !number) return background;
    const int names = 16;  // the scene names, the opening one included
    int n = *number;
    // Moves one name further for each pass and wraps from 16 to 1: number 15 with q = 3 goes 16,
    // 1, 2. Taking q modulo 16 drops full circles.
    for (int step = 0; step < q % names; ++step) n = n + 1 > names ? 1 : n + 1;
    return background.substr(0, blank) + " " + std::to_string(n);
}

int LevelingManager::MinigameLevelToPlay() {
    const int count = static_cast<int>(LevelMiniGame::Instance().Rows.size());
    const PlayerData* record = Record();
    if (count == 0 || !record) return 0;
    // Unlike the story levels, minigames repeat row 0 as well: with 10 rows, a count of 10 plays
    // row 0 again.
    return std::max(0, record->currentMinigameLevelPlayed) % count;
}

bool LevelingManager::PassedNormalMinigameLeveling() {
    const PlayerData* record = Record();
    return record && record->currentMinigameLevelPlayed >= static_cast<int>(LevelMiniGame::Instance().Rows.size());
}

std::string LevelingManager::GetMiniGameMode() {
    const LevelMiniGameRow* row = MinigameRow();
    return row ? row->Mode_ : std::string();
}

std::string LevelingManager::GetMiniGameName() {
    const LevelMiniGameRow* row = MinigameRow();
    return row ? row->Game_ : std::string();
}

int LevelingManager::GetCurrentMinigameDifficulty() {
    // The same fixed 4 as for story levels once each row has been played.
    if (PassedNormalMinigameLeveling()) return 4;
    const LevelMiniGameRow* row = MinigameRow();
    return row ? row->Difficulty_ : 4;
}

const LevelDifficultyRow* LevelingManager::GetMinigameDifficultyRow() {
    return LevelDifficulty::Instance().GetRow(Underscored(GetMiniGameMode()));
}

std::string LevelingManager::GetMinigameLevelTarget() {
    const LevelDifficultyRow* row = GetMinigameDifficultyRow();
    return row ? row->GetStringData("Goal_" + std::to_string(GetCurrentMinigameDifficulty())) : std::string();
}

void LevelingManager::PlayNextMinigame() {
    // Keeps IncreaseLevelPlayed from moving the story on when this game ends.
    levelMode = LevelMode::Minigame;
    Core* core = Singleton<Core>::Instance();
    const PlayerData* record = Record();
    if (!core || !record) return;
    // The curtain shows the running count, not the row it repeats, so the number keeps rising
    // after the table ends.
    ShowCurtainText(*core, "Match 3", record->currentMinigameLevelPlayed, "AllScene/GameInfo/m3_info", GetMiniGameMode());
    core->LoadScene(SceneID::Match3Scene, {}, {}, true, true);
}
