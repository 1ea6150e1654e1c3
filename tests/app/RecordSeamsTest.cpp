/*
 * Exercises reading a player record from JSON, installing it as the save in a folder, and dumping
 * that save back as JSON. Each test that touches the disk works in its own TempFolder, seeds a
 * save through SeedSave and looks at the result through DumpSave, or through SaveManager as the
 * game would load it. Failures are judged by the returned value together with the start or a part
 * of the error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/RecordSeams.h"
#include "core/AppVersion.h"
#include "core/save/SaveManager.h"
#include "engine/services/AtomicFile.h"

namespace {
// Owns a folder for the length of one test. It must be created inside a running test, because
// current_test_info() is null outside one.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("dwellory-record-seams-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed and test name can repeat from run to run, so whatever an interrupted run left
        // behind is cleared first. Otherwise the "no saved record" check could find an old save.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller gets the path to read.
        std::ofstream(path / name) << text;
        return path / name;
    }
};
}  // namespace

TEST(RecordSeamsTest, TheReaderRefusesWhatIsNotARecordAndSaysWhy) {
    // The cases go from text that does not parse, through JSON whose top level is not an object,
    // to objects with a member of the wrong type. For the last kind the message names the member.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not JSON"},
        {"{\"totalCoins\": 12", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {"null", "not a JSON object"},
        {"{\"totalCoins\": \"a lot\"}", "not a player record: totalCoins: "},
        {"{\"playerName\": 7}", "not a player record: playerName: "},
        {"{\"lastTimePlayed\": \"yesterday\"}", "not a player record: lastTimePlayed: "},
    };
    for (const auto& [json, why] : cases) {
        std::string error;
        EXPECT_FALSE(RecordSeams::RecordFromJson(json, error)) << json;
        EXPECT_EQ(error.rfind(why, 0), 0u) << json << ": " << error;
    }
    std::string error;
    auto record = RecordSeams::RecordFromJson("{\"PLAYERNAME\": \"Rosa\", \"unknownField\": 1}", error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->playerName, "Rosa") << "names match ignoring case, unknown members are skipped";
    EXPECT_EQ(record->totalCoins, 0) << "left out: the construction value, made a new-game value at install";
}

TEST(RecordSeamsTest, ASeededSaveReplacesTheOldOneAndDumpsBackThroughTheCodec) {
    TempFolder folder;
    std::string error;
    // Nothing has been seeded yet, so an empty folder must be reported as having no record.
    EXPECT_FALSE(RecordSeams::DumpSave(folder.path, error));
    EXPECT_EQ(error, "no saved record in " + folder.path.string());

    // Seeds a first save so that the second call has something to replace; finding "Old"
    // afterwards would mean the replacement did not happen.
    ASSERT_TRUE(RecordSeams::SeedSave(folder.Write("old.json", "{\"playerName\": \"Old\"}"), folder.path, error))
        << error;
    ASSERT_TRUE(RecordSeams::SeedSave(
        folder.Write("rosa.json", "{\"playerName\": \"Rosa\", \"totalCoins\": 1234.0}"), folder.path, error))
        << error;
    // The real loader reads it, like any save of an earlier run.
    SaveManager::SetSaveFolder(folder.path);
    std::unique_ptr<PlayerData> loaded = SaveManager::LoadGame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->playerName, "Rosa");
    EXPECT_EQ(loaded->totalCoins, 1234.0);
    EXPECT_EQ(loaded->gameVersion, ApplicationVersion()) << "as a new game's first save carries it";

    std::optional<std::string> json = RecordSeams::DumpSave(folder.path, error);
    ASSERT_TRUE(json) << error;
    // The coins are expected with their fraction, 1234.0 and not 1234, so the dump shows the field
    // as a floating-point number.
    EXPECT_NE(json->find("\"totalCoins\":1234.0"), std::string::npos) << *json;
    EXPECT_NE(json->find("\"playerName\":\"Rosa\""), std::string::npos) << *json;

    // GetSavePath points into this folder only because SetSaveFolder was called above. The file
    // then exists but cannot be read as a save, which must give another error than a missing one.
    engine::AtomicFile::Write(SaveManager::GetSavePath(SaveManager::PlayerDataName), "\x7e damaged");
    EXPECT_FALSE(RecordSeams::DumpSave(folder.path, error));
    EXPECT_NE(error.find("does not load"), std::string::npos) << error;
}

TEST(RecordSeamsTest, ABadRecordFileLeavesTheSaveAlone) {
    TempFolder folder;
    std::string error;
    // Puts a good save in place first; the three failing calls that follow must not change it.
    ASSERT_TRUE(RecordSeams::SeedSave(folder.Write("rosa.json", "{\"playerName\": \"Rosa\"}"), folder.path, error));
    EXPECT_FALSE(RecordSeams::SeedSave(folder.Write("bad.json", "{\"playerName\": false}"), folder.path, error));
    EXPECT_NE(error.find("bad.json: not a player record: playerName"), std::string::npos) << error;
    // The folder itself is handed over as the record file. It exists, so an existence check alone
    // would not catch it.
    EXPECT_FALSE(RecordSeams::SeedSave(folder.path, folder.path, error));
    EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
    EXPECT_FALSE(RecordSeams::SeedSave(folder.path / "missing.json", folder.path, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    // Read after all the failures, so a call that wrote before it had checked its input would show
    // up here.
    std::optional<std::string> json = RecordSeams::DumpSave(folder.path, error);
    ASSERT_TRUE(json) << error;
    EXPECT_NE(json->find("\"playerName\":\"Rosa\""), std::string::npos);
}
