/*
 * Pins down the JSON text of a player record in both directions. One test compares the whole text
 * of a new record with a literal, the next ones check how numbers and strings are formatted, and
 * the last ones read JSON back through PlayerDataFromJson. Only the first test takes its record
 * from SaveManager; the others fill a PlayerData directly, parse one or call the recordjson
 * functions, so they see construction values instead of new-game values. A change in member order,
 * spelling or number form shows up as a failed text comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SaveTestSupport.h"
#include "core/AppVersion.h"
#include "core/save/PlayerDataJson.h"
#include "core/save/RecordJsonReader.h"
#include "core/save/RecordJsonWriter.h"

namespace {

// "[v,v,...]" with n entries.
std::string Repeat(const std::string& v, int n) {
    // The comma goes before each entry but the first, so n = 3 with "0" gives "[0,0,0]" and n = 0
    // gives "[]".
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + v;
    return s + "]";
}

// The first three entries take one value and the others take the second: "true", "false" and n = 5
// give "[true,true,true,false,false]".
std::string Categories(const std::string& first, const std::string& rest, int n) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + (i < 3 ? first : rest);
    return s + "]";
}

// Four inner lists of 19, 18, 13 and 14 entries, in room order. The lengths differ per room, so
// swapping two of them changes the expected text.
std::string PerRoom(const std::string& first, const std::string& rest) {
    return "[" + Categories(first, rest, 19) + "," + Categories(first, rest, 18) + "," + Categories(first, rest, 13) +
           "," + Categories(first, rest, 14) + "]";
}

// The text of DateTime::MinValue(), with its quotes included so that it can be spliced into the
// JSON as a value. It carries no zone suffix.
const std::string never = "\"0001-01-01T00:00:00\"";

class PlayerDataJsonTest : public SaveWorld {};

TEST_F(PlayerDataJsonTest, NewRecordHasTheExactForm) {
    // With no loaded record to take over, Init starts a new one, which gets values such as 50
    // coins and the name "Guest" that a bare PlayerData lacks.
    SaveManager::Init(nullptr);
    const std::string zeros = PerRoom("0", "0");
    // The comparison is on the raw text, so member order and spacing count, not just the values.
    // The version is asked from ApplicationVersion() to keep a version change from breaking the
    // test, while firstDayPlayed is the fixed time of the fixture's clock.
    const std::string golden =
        "{\"version\":\"" + ApplicationVersion() + "\",\"alreadyReceivedConnectFBGift\":false,\"lastSetUsed\":" +
        Repeat("false", 15) + ",\"relaxMode\":false,\"itemCollection\":" + Repeat("0", 81) +
        ",\"minigameBoosters\":[],\"alreadyShowReviewAppWindow\":false,\"currentDailyLoginIdx\":0,"
        "\"claimedDailyLogin\":0,\"eventData\":{\"id\":null,\"completedTarget\":0,\"claimedPrize\":[],"
        "\"totalEventEnergy\":0,\"lastEnergyTimeUpdated\":" + never + ",\"lastResetDailyTarget\":" + never +
        ",\"dailyTarget\":0,\"dailyProgressIdx\":0,\"claimedDailyPrize\":[],\"playCount\":0,"
        "\"maxEnergyBooster\":false,\"energyAcceleratorBooster\":false},\"adsViewed\":0,\"adsFreeCampaign\":0,"
        "\"totalTickets\":0,\"lastTicketsTimeUpdated\":" + never + ",\"limitAdsBonusCounter\":" + Repeat("0", 17) +
        ",\"gameVersion\":null,\"storageCapacity\":30,\"storageCapacityLevel\":0,\"totalCoins\":50.0,"
        "\"totalGems\":0,\"HOPlayedCount\":0,\"playerName\":\"Guest\",\"vipLevel\":0,\"totalLogoCollected\":0,"
        "\"decorItemLevel\":" + zeros + ",\"decorItemBought\":" + zeros + ",\"decorItemBlueprintBought\":" + zeros +
        ",\"blueprintOwned\":" + Repeat("0", 5) + ",\"decorItemUnlocked\":" + zeros +
        ",\"decorCategoryUnlocked\":" + PerRoom("true", "false") +
        ",\"experience\":[0,0,0,0],\"playerLevel\":[1,1,1,1],\"currentRoom\":0,"
        "\"roomUnlocked\":[true,false,false,false],\"roomBought\":[true,false,false,false],"
        "\"currentDailyQuestTime\":" + never + ",\"freePackageCheckPointTime\":" + never +
        ",\"freePackageAvailableCount\":0,\"lastClosedApp\":" + never + ",\"freeGiftClaimed\":false,"
        "\"availableFirstDailyQuest\":null,\"availableDailyQuest\":[],\"dailyQuestData\":null,"
        "\"dailyQuestPrizeClaimed\":false,\"dailyQuestBonusClaimed\":false,"
        "\"firstDayPlayed\":\"2024-05-01T10:20:30Z\",\"totalActiveDaysPlayed\":0,\"freeGift3DaysPlayed\":false,"
        "\"dialogueShowed\":" + Repeat("false", 10) + ",\"sceneLastListedIndex\":" + Repeat("0", 16) +
        ",\"energy\":0,\"currentAmulet\":[3,2,1],\"cooldowns\":" + Repeat(never, 22) +
        ",\"facebookID\":null,\"facebookName\":null,\"storageItems\":[],\"achievementCounter\":" + Repeat("0", 9) +
        ",\"achievementState\":" + Repeat("0", 9) + ",\"onetLevel\":0,\"lastTimePlayed\":" + never +
        ",\"limitedItems\":null,\"skipMinigameCount\":0,\"muteSound\":false,\"muteMusic\":false,"
        "\"isWindowed\":false,\"disableCustomCursor\":false,\"nameChangeOffered\":false,"
        "\"currentLevelPlayed\":0,\"currentMinigameLevelPlayed\":0,\"currentM3LevelPlayed\":0,"
        "\"currentSquarePuzzlePlayed\":0,\"difficultyLevel\":0,\"gameTipsShowed\":[false],"
        "\"dailyBetaNoticeShowed\":false,\"betaRewardReceived\":false,\"specialOffers\":[],"
        "\"specialOfferShowed\":false,\"packageOpenCount\":[],\"bonusPackageLastCooldown\":" + never +
        ",\"bonusPackageCounter\":0,\"lastAnnouncementShowed\":0,\"dailyAnnouncementShowed\":false,"
        "\"dailyCountdownShowed\":false,\"dailyBonusShowed\":false,\"dailyBonusClaimed\":false,"
        "\"consecutiveDailyLogin\":1,\"notificationPermissionAsked\":false,\"currentLanguage\":0,"
        "\"logoFound\":" + Repeat("false", 15) + ",\"spinWheelturned\":false,\"hasClaimedLogo\":false,"
        "\"stampLogo\":0,\"pendingStorageItems\":[]}";
    EXPECT_EQ(PlayerDataToJson(*SaveManager::playerData()), golden);
    // Counts the top-level members and proves that the literal is valid JSON. A name written twice
    // would collapse into one member while parsing and lower the count.
    EXPECT_EQ(nlohmann::json::parse(golden).size(), 93u);
}

// Each value must give exactly this text and come back from it as the same double, so no digits
// are lost and none are superfluous.
TEST(RecordJsonNumbers, ShortestRoundTripWithADecimalPoint) {
    struct Case {
        double value;
        const char* text;
    };
    // The form changes with the size: 15 digits before the point stay plain, 1e15 turns to an
    // exponent, and at the small end 0.0001 stays plain while 0.00001 becomes "1E-05". The
    // exponent has a sign and at least two digits, and a plain whole number keeps ".0".
    const Case cases[] = {
        {50, "50.0"}, {0, "0.0"}, {-0.0, "-0.0"}, {0.1, "0.1"}, {1.5, "1.5"}, {-2.25, "-2.25"},
        {123456789012345.0, "123456789012345.0"}, {1e15, "1E+15"}, {1.2345678901234568e17, "1.2345678901234568E+17"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1.0 / 3, "0.3333333333333333"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(recordjson::FormatDouble(c.value), c.text);
        double back = 0;
        recordjson::Read(nlohmann::json::parse(c.text), back);
        // Negative zero compares equal to zero, so its sign is checked by the text comparison
        // alone.
        EXPECT_EQ(back, c.value);
    }
    // Floats need their own function: 0.1f widened to double would print as 0.10000000149011612.
    // They also switch to an exponent earlier, after seven digits, so 1234567 stays plain and 1e7
    // does not.
    EXPECT_EQ(recordjson::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(recordjson::FormatFloat(1234567.0f), "1234567.0");
    EXPECT_EQ(recordjson::FormatFloat(1e7f), "1E+07");
    EXPECT_EQ(recordjson::FormatFloat(16777216.0f), "1.6777216E+07");
}

// JSON has no literal for infinity or NaN, so such a number is written as a quoted text that the
// reader must accept for a double.
TEST(RecordJsonNumbers, NonFiniteCoinsSurviveAsTexts) {
    PlayerData r;
    r.totalCoins = std::numeric_limits<double>::infinity();
    std::string json = PlayerDataToJson(r);
    EXPECT_NE(json.find("\"totalCoins\":\"Infinity\""), std::string::npos);
    EXPECT_TRUE(std::isinf(PlayerDataFromJson(json)->totalCoins));
    r.totalCoins = std::nan("");
    // NaN is unequal even to itself, so the value is tested with isnan.
    EXPECT_TRUE(std::isnan(PlayerDataFromJson(PlayerDataToJson(r))->totalCoins));
}

TEST(RecordJsonTexts, EscapesAndAlwaysWritesUtf8) {
    // Valid multi-byte characters pass through unescaped, but U+2028 becomes an escape. Every byte
    // that cannot be decoded turns into its own U+FFFD (EF BF BD): the two stray bytes after "bad"
    // give two of them, and the three bytes of the surrogate give three.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "\"plain\""},
        {"quote\" back\\slash", "\"quote\\\" back\\\\slash\""},
        {"tab\tnl\ncr\r\x01", "\"tab\\tnl\\ncr\\r\\u0001\""},
        {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {"bad\xFF\xC3", "\"bad\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // an encoded surrogate
        {"line\xE2\x80\xA8sep", "\"line\\u2028sep\""},
    };
    for (const auto& [text, json] : cases) {
        SCOPED_TRACE(json);
        std::string out;
        recordjson::AppendString(out, text);
        EXPECT_EQ(out, json);
        // The parser rejects invalid UTF-8, so this also proves that the repaired bytes form valid
        // text.
        EXPECT_TRUE(nlohmann::json::parse(out).is_string());
    }
}

TEST(RecordJsonReading, MatchesNamesExactlyThenIgnoringCase) {
    struct Case {
        const char* json;
        int gems;
        // A null pointer here stands for a record whose name is still the null text.
        const char* name;
    };
    // The exact name wins in either order, so a later member that differs only in case must not
    // overwrite the 7. Unknown members are skipped together with their nested content.
    const Case cases[] = {
        {R"({"totalGems":5,"playerName":"Ann"})", 5, "Ann"},
        {R"({"TOTALGEMS":6,"PlayerName":"Bo"})", 6, "Bo"},
        {R"({"totalgems":1,"totalGems":7})", 7, nullptr},   // exact beats case-insensitive
        {R"({"totalGems":7,"totalgems":1})", 7, nullptr},
        {R"({"unknownMember":[1,{"x":2}],"totalGems":8})", 8, nullptr},
        {R"({})", 0, nullptr},  // missing members keep construction values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::unique_ptr<PlayerData> r = PlayerDataFromJson(c.json);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->totalGems, c.gems);
        EXPECT_EQ(r->playerName, c.name ? RecordText(c.name) : RecordText());
        // Absent members are not filled with new-game values: the coins stay at 0, not the 50 of a
        // new record, and the cooldown list stays null.
        EXPECT_EQ(r->totalCoins, 0.0);
        EXPECT_FALSE(r->cooldowns);
        EXPECT_TRUE(r->firstDayPlayed.IsMinValue());
    }
    // A JSON null is no error; it yields an empty pointer, so callers must test the result before
    // using it.
    EXPECT_FALSE(PlayerDataFromJson("null"));
}

TEST(RecordJsonReading, NestedRecordsAndDateTimesKeepTheirKinds) {
    // The local zone is two hours ahead of UTC, which is where the "+02:00" of the Local cooldown
    // below comes from. The clock is declared before the scope that refers to it, so it is
    // destroyed after it.
    engine::ManualWallClock clock(engine::DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
                                  engine::TimeSpan::FromHours(2));
    engine::ScopedWallClock scope(clock);
    PlayerData r;
    r.minigameBoosters = std::vector<MinigameBooster>{
        MinigameBooster(BoosterID::increase_max_ticket, BoosterType::OffWhenTimeEnd, 1.5f,
                        engine::DateTime(2024, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc))};
    r.storageItems = std::vector<StorageItem>{{StorageItemType::Material, "nail", 3, 12}};
    r.limitedItems = std::vector<LimitedItem>{{LimitedItemID::MonthlyIAP2, 4}};
    // One time of each form: the minimum, a Local one and an Unspecified one. Ticks are 100 ns, so
    // the last seven digits of the tick count, 1234567, are the fraction of the second in the
    // text.
    r.cooldowns = std::vector<engine::DateTime>{
        engine::DateTime::MinValue(), engine::DateTime(2024, 5, 1, 10, 0, 0, engine::DateTimeKind::Local),
        engine::DateTime::FromTicks(638501556301234567, engine::DateTimeKind::Unspecified)};
    r.decorItemBought = std::vector<std::vector<int32_t>>{{4, 0}, {}};
    r.currentLanguage = LanguagesID::NL;
    std::string json = PlayerDataToJson(r);
    // Enum members are written as their numbers, and the Utc end date ends in "Z".
    EXPECT_NE(json.find(R"("minigameBoosters":[{"endDate":"2024-05-01T10:00:00Z","amount":1.5,"boosterID":1,"boosterType":1}])"),
              std::string::npos);
    EXPECT_NE(json.find(R"("cooldowns":["0001-01-01T00:00:00","2024-05-01T10:00:00+02:00","2024-05-01T10:20:30.1234567"])"),
              std::string::npos);

    std::unique_ptr<PlayerData> back = PlayerDataFromJson(json);
    ASSERT_TRUE(back);
    // Writing the parsed record again compares the members that the lines below do not look at.
    EXPECT_EQ(PlayerDataToJson(*back), json);
    EXPECT_EQ((*back->cooldowns)[1].Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ((*back->minigameBoosters)[0].amount, 1.5f);
    EXPECT_EQ((*back->storageItems)[0].name, "nail");
    EXPECT_EQ(back->currentLanguage, LanguagesID::NL);
}

TEST(RecordJsonReading, WrongKindsAreErrorsNotGuesses) {
    // Nothing is converted between kinds, and 3000000000 fails because it is above the 32-bit
    // maximum of 2147483647. A null is refused inside a list of numbers, although it is accepted
    // as an inner list or a record.
    for (const char* bad : {R"({"totalGems":"5"})", R"({"totalGems":1.5})", R"({"totalGems":3000000000})",
                            R"({"muteSound":1})", R"({"playerName":5})", R"({"cooldowns":["yesterday"]})",
                            R"({"cooldowns":"0001-01-01T00:00:00"})", R"({"eventData":[]})",
                            R"({"itemCollection":[1,null]})", R"([1,2])", R"(5)", R"({"totalGems":)"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW((void)PlayerDataFromJson(bad));
    }
    // Whole numbers written with a fraction, null inner lists and null records are accepted.
    std::unique_ptr<PlayerData> r =
        PlayerDataFromJson(R"({"totalGems":4.0,"decorItemLevel":[null,[1]],"storageItems":[null],"facebookID":null})");
    EXPECT_EQ(r->totalGems, 4);
    // The null inner list becomes an empty one and the null record still takes up a place, so the
    // positions of later entries do not shift.
    EXPECT_EQ(r->decorItemLevel->at(0).size(), 0u);
    EXPECT_EQ(r->storageItems->size(), 1u);
}

}  // namespace
