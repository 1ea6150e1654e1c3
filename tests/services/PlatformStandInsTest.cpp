/*
 * Exercises the file-backed and desktop service classes directly, each built inside its test
 * rather than taken from the fakes the fixture installs. The fixture still matters for its
 * temporary data folder: a test plants a file there before calling the service, or parses the JSON
 * the service left behind. The last tests need no world at all and check how text is
 * percent-encoded for links.
 */
#include "ServicesFixture.h"

#include <nlohmann/json.hpp>

#include "engine/services/AtomicFile.h"

namespace {

class PlatformStandInsTest : public ServicesWorld {};

TEST_F(PlatformStandInsTest, RemoteSettingsFileGivesTextsAndDefaultsForAnythingElse) {
    struct Case {
        const char* file;  // null: no file
        const char* expectedNewest;
    };
    const Case table[] = {
        {nullptr, "default"},
        {R"({"newest_version_android": "1.2.3"})", "1.2.3"},
        {R"({"newest_version_android": 123})", "default"},
        {R"({"newest_version_android": null})", "default"},
        {R"(["newest_version_android"])", "default"},
        {"{ not json", "default"},
        {"", "default"},
    };
    // The rows share one folder, so whatever the previous row wrote is removed first. Without this
    // a row with no file would read the text of its predecessor.
    for (const auto& row : table) {
        std::filesystem::remove(folder / FileRemoteSettings::FileName);
        if (row.file) WriteFile(folder / FileRemoteSettings::FileName, row.file);
        FileRemoteSettings settings;
        int updates = 0;
        // Subscribed before the fetch because the update arrives inside Fetch itself: no frame is
        // run before the count is checked.
        settings.OnUpdated.Subscribe([&] { ++updates; });
        settings.Fetch();
        EXPECT_EQ(updates, 1) << "a fetch always ends in an update";
        EXPECT_EQ(settings.GetString("newest_version_android", "default"), row.expectedNewest)
            << (row.file ? row.file : "(no file)");
    }
}

TEST_F(PlatformStandInsTest, NotificationsAreKeptInTheDataFolder) {
    FileNotificationService service;
    service.RegisterChannel({"dwellory_notif_channel", "Dwellory Notification", "Notification for Dwellory"});
    LocalNotification n;
    n.id = 1;
    n.title = "New bonus for today!";
    n.fireTime = engine::DateTime(2026, 3, 11, 0, 0, 0, engine::DateTimeKind::Local);
    service.Schedule(n, "dwellory_notif_channel");
    // Only the title changes while the id stays 1, so one entry with the new title shows that the
    // id is the key.
    n.title = "replaced";
    service.Schedule(n, "dwellory_notif_channel");
    auto json = nlohmann::json::parse(*engine::AtomicFile::Read(folder / FileNotificationService::FileName));
    ASSERT_EQ(json["scheduled"].size(), 1u) << "the same id replaces the earlier one";
    EXPECT_EQ(json["scheduled"][0]["title"], "replaced");
    EXPECT_EQ(json["scheduled"][0]["channel"], "dwellory_notif_channel");
    EXPECT_EQ(json["channels"][0]["id"], "dwellory_notif_channel");
    service.CancelAll();
    // The file is read again after cancelling, so CancelAll has to leave valid JSON with an empty
    // list rather than delete the file.
    json = nlohmann::json::parse(*engine::AtomicFile::Read(folder / FileNotificationService::FileName));
    EXPECT_TRUE(json["scheduled"].empty());
}

TEST_F(PlatformStandInsTest, DesktopReviewAnswersWithAnErrorAtOnce) {
    DesktopReviewService service;
    // Starts at a value the test does not expect, so a callback that never ran, or ran only later,
    // would fail the last check.
    ReviewErrorCode got = ReviewErrorCode::NoError;
    service.RequestReviewFlow([&](std::optional<ReviewInfo> info, ReviewErrorCode error) {
        EXPECT_FALSE(info);
        got = error;
    });
    EXPECT_EQ(got, ReviewErrorCode::PlayStoreNotFound);
}

TEST_F(PlatformStandInsTest, ClipboardWithoutVideoFallsBackToTheApplication) {
    SdlClipboard clipboard;
    clipboard.SetText("{\"record\":1}");
    EXPECT_EQ(app->GetClipboard(), "{\"record\":1}");
    EXPECT_EQ(clipboard.GetText(), "{\"record\":1}");
}

struct EncodeCase {
    const char* text;
    const char* encoded;
};

// Encoding works byte by byte: the star U+2605 is three bytes in UTF-8 and so becomes three
// escapes. A blank becomes %20, not a plus sign, and a percent sign is itself escaped as %25.
TEST(PercentEncoding, EncodesEverythingButUnreservedBytes) {
    const EncodeCase table[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"x&body=evil", "x%26body%3Devil"},
        {"line\nnext", "line%0Anext"},
        {"100%", "100%25"},
        {"?#/+", "%3F%23%2F%2B"},
        {"\u2605", "%E2%98%85"},
    };
    for (const auto& row : table) EXPECT_EQ(Links::PercentEncode(row.text), row.encoded) << row.text;
}

// The "&cc=x" in the subject turns into "%26cc%3Dx", which leaves the separators written by
// MailLink as the only ones in the result.
TEST(PercentEncoding, MailTextCannotAddLinkParts) {
    EXPECT_EQ(Links::MailLink("support@dwellory.game", "Hi&cc=x", "a?b"),
              "mailto:support@dwellory.game?subject=Hi%26cc%3Dx&body=a%3Fb");
}

}  // namespace
