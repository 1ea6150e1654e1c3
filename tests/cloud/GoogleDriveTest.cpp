/*
 * Runs the Drive client through its settings, consent, token exchange, upload and download, with a
 * loopback server playing both the token service and the script. Most tests follow one pattern:
 * start a routine through the fixture, wait until its callback has filled an optional, then check
 * the result, the requests the server saw and the captured log. The log gets as much attention as
 * the results: it must not carry tokens, secrets or the consent state, and outside text must not
 * be able to break its lines.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "DriveFixture.h"
#include "flow/cloud/UrlText.h"

namespace {
// Plays the token service for the tests that need a sign-in; other targets get a 404, so a request
// sent to the wrong address fails.
ServerAnswer TokenAnswer(const ReceivedRequest& r) {
    if (r.target == "/token")
        return {200, std::string("{\"access_token\":\"") + DriveTest::AccessToken + "\",\"refresh_token\":\"" +
                         DriveTest::RefreshToken + "\",\"expires_in\":3599,\"token_type\":\"Bearer\"}"};
    return {404, "{}"};
}
}  // namespace

TEST_F(DriveTest, SettingsComeFromTheEnvironmentOrTheDataFolderAndBadTextIsRefused) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("dwellory-drive-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "GoogleDrive");
    app->dataPath = folder.string();
    std::ofstream(folder / "GoogleDrive" / "Settings.json")
        << R"({"clientSecret":"cs","pcClientId":"pc","androidClientId":"android","iOSClientId":"ios","scriptUrl":"https://script.google.com/macros/s/x/exec"})";
    ::unsetenv(GoogleDriveSettings::EnvironmentVariable);
    EXPECT_TRUE(GoogleDrive::init());
    // The file names three client ids, and the android one is the one taken.
    EXPECT_EQ(GoogleDrive::ClientID, "android");
    EXPECT_EQ(GoogleDrive::ClientSecret, "cs");
    EXPECT_EQ(GoogleDrive::endpoints.script, "https://script.google.com/macros/s/x/exec");

    // A variable that names a file wins; one that names a missing file is not
    // quietly replaced by another place.
    std::ofstream(folder / "other.json") << R"({"androidClientId":"from-env"})";
    ::setenv(GoogleDriveSettings::EnvironmentVariable, (folder / "other.json").c_str(), 1);
    EXPECT_TRUE(GoogleDrive::init());
    EXPECT_EQ(GoogleDrive::ClientID, "from-env");
    ::setenv(GoogleDriveSettings::EnvironmentVariable, (folder / "missing.json").c_str(), 1);
    // Begins after the successful calls, so the messages checked below come from the failing ones.
    engine::LogCapture capture;
    EXPECT_FALSE(GoogleDrive::init());
    EXPECT_TRUE(capture.Contains("[GoogleDrive] drive no settings found"));
    ::unsetenv(GoogleDriveSettings::EnvironmentVariable);

    for (const char* bad : {"", "not json", "[1,2]", "{\"androidClientId\":"}) {
        EXPECT_FALSE(GoogleDrive::init(bad)) << bad;
    }
    // One error for each of the four bad texts. The missing file was logged into the same capture,
    // so the count also shows that it is not logged as an error.
    EXPECT_EQ(capture.Texts(engine::LogType::Error).size(), 4u);
    // Members of the wrong kind read as empty rather than throwing.
    EXPECT_TRUE(GoogleDrive::init(R"({"androidClientId":7,"clientSecret":null})"));
    EXPECT_EQ(GoogleDrive::ClientID, "");
    std::filesystem::remove_all(folder);
}

TEST_F(DriveTest, ConsentPageOpensInTheBrowserPercentEncodedWithAState) {
    // The id contains an ampersand, an equals sign and a blank. Left as they are, they would start
    // a new parameter; encoded, they come out as id%26x%3D1%20y.
    ASSERT_TRUE(GoogleDrive::init(R"({"androidClientId":"id&x=1 y","clientSecret":"cs"})"));
    engine::LogCapture capture;
    host->StartRoutine(GoogleDrive::Authentication());
    EXPECT_TRUE(app->openedUrls.empty());  // one frame later, as a routine
    eng->RunFrame();
    eng->RunFrame();
    ASSERT_EQ(app->openedUrls.size(), 1u);
    const std::string& url = app->openedUrls[0];
    // The state at the end is the fixture's sixteen fixed bytes written as 32 hex digits.
    EXPECT_EQ(url,
              "https://accounts.google.com/o/oauth2/v2/auth?scope="
              "https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fdrive.appdata%20"
              "https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fdrive.file%20"
              "https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fuserinfo.email"
              "&include_granted_scopes=true&response_type=code&access_type=offline"
              "&redirect_uri=http%3A%2F%2F127.0.0.1%3A3000&client_id=id%26x%3D1%20y"
              "&state=a0a1a2a3a4a5a6a7a8a9aaabacadaeaf");
    // The page is opened, never fetched by the game, and the state is not logged.
    EXPECT_TRUE(capture.Contains("[GoogleDrive] drive https://accounts.google.com/o/oauth2/v2/auth?scope="));
    EXPECT_FALSE(capture.Contains("a0a1a2a3"));

    // Without a client id, or without random bytes for the state, nothing opens.
    GoogleDrive::ClientID.clear();
    // This routine and the one started after it both end in the same refusal, hence the count of
    // two, while the number of opened pages stays at the one from before.
    host->StartRoutine(GoogleDrive::Authentication());
    GoogleDrive::init(R"({"androidClientId":"id"})");
    GoogleDrive::SetRandomSource([](unsigned char*, std::size_t) { return false; });
    host->StartRoutine(GoogleDrive::Authentication());
    eng->RunFrame();
    eng->RunFrame();
    EXPECT_EQ(app->openedUrls.size(), 1u);
    EXPECT_EQ(capture.Count("drive cannot ask for consent"), 2);
}

TEST_F(DriveTest, AConsentAnswerIsTradedForTokensOnlyWithTheRightStateAndOnlyOnce) {
    LoopbackServer server(TokenAnswer);
    UseServer(server);
    ASSERT_TRUE(
        GoogleDrive::init(std::string("{\"androidClientId\":\"client-1\",\"clientSecret\":\"") + Secret + "\"}"));
    // ConsentUrl does more than build text: it also leaves the state pending, and an answer is
    // measured against it.
    std::string state = StateOf(GoogleDrive::ConsentUrl());
    engine::LogCapture capture;

    struct Case {
        std::string answer;
        const char* why;
    };
    // The state has 32 characters. One case cuts it to 31 and one adds a digit, so comparing only
    // a common prefix would let them through.
    const Case refused[] = {
        {"http://127.0.0.1:3000/?code=c0de", "no state"},
        {"http://127.0.0.1:3000/?code=c0de&state=", "empty state"},
        {"http://127.0.0.1:3000/?code=c0de&state=" + state.substr(0, 31), "a shorter state"},
        {"http://127.0.0.1:3000/?code=c0de&state=" + state + "0", "a longer state"},
    };
    for (const Case& c : refused) {
        // Every answer uses the pending state up, so each case asks anew.
        ASSERT_EQ(StateOf(GoogleDrive::ConsentUrl()), state);
        // An optional tells "called with false" from "not called at all"; with a plain bool a
        // routine that never finished would pass.
        std::optional<bool> ok;
        Run(GoogleDrive::ReceiveConsent(c.answer, [&](bool result) { ok = result; }), [&] { return ok.has_value(); });
        EXPECT_EQ(ok, false) << c.why;
    }
    EXPECT_EQ(capture.Count("consent answer refused"), 4);
    // The refusals have to happen before anything is sent, so the code never leaves the client.
    EXPECT_TRUE(server.Requests().empty());

    // Called only to make a state pending again; the fixed random bytes give the same one as
    // before.
    GoogleDrive::ConsentUrl();
    std::optional<bool> ok;
    // The state comes before the code here, so the order of parameters must not matter. The code
    // is percent-encoded: 4%2F0Ab%2Bc has to be decoded to 4/0Ab+c and encoded afresh for the
    // form.
    std::string answer = "http://127.0.0.1:3000/?state=" + state + "&code=4%2F0Ab%2Bc&scope=x";
    Run(GoogleDrive::ReceiveConsent(answer, [&](bool result) { ok = result; }), [&] { return ok.has_value(); });
    ASSERT_EQ(ok, true);
    EXPECT_TRUE(GoogleDrive::IsSignedIn());
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers["content-type"], "application/x-www-form-urlencoded");
    auto form = ParseQuery(requests[0].body);
    EXPECT_EQ(form["code"], "4/0Ab+c");
    EXPECT_EQ(form["client_id"], "client-1");
    EXPECT_EQ(form["client_secret"], Secret);
    EXPECT_EQ(form["redirect_uri"], "http://127.0.0.1:3000");
    EXPECT_EQ(form["grant_type"], "authorization_code");

    // The same answer again (a replay) finds no pending state.
    ok.reset();
    Run(GoogleDrive::ReceiveConsent(answer, [&](bool result) { ok = result; }), [&] { return ok.has_value(); });
    EXPECT_EQ(ok, false);
    // Still the one request from the first exchange, so the replay was stopped before it reached
    // the server.
    EXPECT_EQ(server.Requests().size(), 1u);

    // A refusal by the player carries the state too and ends without a request.
    GoogleDrive::ConsentUrl();
    ok.reset();
    // The answer may also be just the path and query, without scheme and host.
    Run(GoogleDrive::ReceiveConsent("/?error=access_denied&state=" + state, [&](bool result) { ok = result; }),
        [&] { return ok.has_value(); });
    EXPECT_EQ(ok, false);
    EXPECT_TRUE(capture.Contains("drive consent refused: access_denied"));
}

TEST_F(DriveTest, BadTokenAnswersAndTimeoutsLeaveTheClientSignedOut) {
    struct Case {
        ServerAnswer answer;
        const char* logged;
    };
    // The answers cover a body that is not JSON, a token that is missing or of the wrong type,
    // HTTP errors with and without a JSON body, and a server that is too slow. For the slow one
    // only the log prefix is checked.
    const Case cases[] = {
        {{200, "this is not json"}, "token answer is not valid JSON"},
        {{200, "{\"token_type\":\"Bearer\"}"}, "token answer is not valid JSON"},
        {{200, "{\"access_token\":42}"}, "token answer is not valid JSON"},
        {{400, "{\"error\":\"invalid_grant\",\"error_description\":\"Bad code c0de\"}"},
         "token exchange failed: HTTP 400 (invalid_grant)"},
        {{500, "<html>oops</html>"}, "token exchange failed: HTTP 500"},
        {{200, "{}", "application/json", std::chrono::milliseconds(1500)}, "[GoogleDrive] drive "},
    };
    // Well below the 1500 ms the last server waits, so that case ends in a timeout. The value has
    // to survive the init call in the loop.
    GoogleDrive::endpoints.timeoutMs = 300;
    for (const Case& c : cases) {
        // Each case gets its own server, which lives for one pass of the loop, so the endpoints
        // must be pointed at it again each time.
        LoopbackServer server([&](const ReceivedRequest&) { return c.answer; });
        UseServer(server);
        GoogleDrive::init(R"({"androidClientId":"client-1","clientSecret":"cs"})");
        std::string state = StateOf(GoogleDrive::ConsentUrl());
        engine::LogCapture capture;
        std::optional<bool> ok;
        Run(GoogleDrive::ReceiveConsent("/?code=x&state=" + state, [&](bool r) { ok = r; }),
            [&] { return ok.has_value(); });
        EXPECT_EQ(ok, false) << c.logged;
        EXPECT_FALSE(GoogleDrive::IsSignedIn());
        // For the invalid_grant answer the short error code may be logged, but not its
        // description.
        EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
        EXPECT_FALSE(capture.Contains("Bad code")) << "the description may quote what was sent";
    }
}

TEST_F(DriveTest, UploadAndDownloadTalkJsonToTheScriptWithTheToken) {
    // Three routes and a fallback: the token exchange, the upload, and a download whose key must
    // arrive encoded, with the slash as %2F, the blank as %20 and the colon as %3A. Any other key
    // gets a 404.
    LoopbackServer server([](const ReceivedRequest& r) {
        if (r.target == "/token") return TokenAnswer(r);
        if (r.method == "POST") return ServerAnswer{200, "{\"result\":\"saved\"}"};
        if (r.target.find("key=playerData_12%2F24%2F2026%2010%3A00%3A00") != std::string::npos)
            return ServerAnswer{200, "{\"data\":\"abc\"}"};
        return ServerAnswer{404, "{\"error\":\"missing\"}"};
    });
    SignIn(server);
    engine::LogCapture capture;

    std::optional<bool> posted;
    Run(GoogleDrive::postImage("{\"coins\":50.0}", [&](bool r) { posted = r; }), [&] { return posted.has_value(); });
    EXPECT_EQ(posted, true);
    EXPECT_TRUE(capture.Contains("[GoogleDrive] drive {\"result\":\"saved\"}"));

    // The outer optional says whether the callback came, the inner one whether there was any text.
    // A failed download therefore ends as a filled outer optional holding an empty inner one.
    std::optional<std::optional<std::string>> found, missing;
    Run(GoogleDrive::Download("playerData_12/24/2026 10:00:00", [&](std::optional<std::string> t) { found = t; }),
        [&] { return found.has_value(); });
    Run(GoogleDrive::Download("playerData_none", [&](std::optional<std::string> t) { missing = t; }),
        [&] { return missing.has_value(); });
    ASSERT_TRUE(found.has_value() && found->has_value());
    EXPECT_EQ(**found, "{\"data\":\"abc\"}");
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->has_value());
    EXPECT_TRUE(capture.Contains("drive HTTP 404"));

    auto requests = server.Requests();
    // The sign-in's token exchange is request 0, the upload request 1, and the two downloads
    // follow.
    ASSERT_EQ(requests.size(), 4u);
    const ReceivedRequest& post = requests[1];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/macros/s/abc/exec");
    EXPECT_EQ(post.body, "{\"coins\":50.0}");
    EXPECT_EQ(post.headers.at("content-type"), "application/json");
    EXPECT_EQ(post.headers.at("accept"), "application/json");
    EXPECT_EQ(post.headers.at("authorization"), std::string("Bearer ") + AccessToken);
    EXPECT_EQ(requests[2].method, "GET");
}

TEST_F(DriveTest, NoTokenOrSecretEverReachesTheLog) {
    // The script answers with everything it was sent, token included.
    LoopbackServer server([](const ReceivedRequest& r) {
        if (r.target == "/token") return TokenAnswer(r);
        // Uploads succeed and downloads fail with a 500, so the echoed token comes back on both
        // the good and the bad path.
        return ServerAnswer{r.method == "POST" ? 200 : 500,
                            "{\"auth\":\"" + (r.headers.count("authorization") ? r.headers.at("authorization") : "") +
                                "\",\"body\":" + (r.body.empty() ? "null" : r.body) + "}"};
    });
    // Opened before the sign-in, unlike in the tests around it, so that the messages of the token
    // exchange are searched as well.
    engine::LogCapture capture;
    SignIn(server);
    std::optional<bool> posted;
    // The refresh token travels in the body, because the access token in the header is not the
    // only secret that may be echoed.
    Run(GoogleDrive::postImage(std::string("{\"note\":\"") + RefreshToken + "\"}", [&](bool r) { posted = r; }),
        [&] { return posted.has_value(); });
    std::optional<std::optional<std::string>> got;
    Run(GoogleDrive::Download("k", [&](std::optional<std::string> t) { got = t; }), [&] { return got.has_value(); });
    ASSERT_EQ(posted, true);
    ASSERT_TRUE(got.has_value());

    // Without any messages the loop below would pass without checking anything.
    ASSERT_FALSE(capture.Messages().empty());
    EXPECT_TRUE(capture.Contains("drive signed in"));
    EXPECT_TRUE(capture.Contains("***"));  // the echoed token was scrubbed
    for (const auto& message : capture.Messages())
        for (const char* secret : {AccessToken, RefreshToken, Secret, "c0de"})
            EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
}

TEST_F(DriveTest, ALongAnswerIsScrubbedBeforeItIsCut) {
    // The echoed token starts a few bytes before the logged length ends, so a
    // cut before the scrub would leave its first part in the log.
    const std::string token = AccessToken;
    LoopbackServer server([&](const ReceivedRequest& r) {
        if (r.target == "/token") return TokenAnswer(r);
        // The 23 characters of the token begin at position 995. Once they are scrubbed to three
        // stars the y run begins at 998, so finding no "yyy" means the text was cut at 1000
        // characters or earlier.
        return ServerAnswer{200, std::string(995, 'x') + token + std::string(50, 'y')};
    });
    SignIn(server);
    engine::LogCapture capture;
    std::optional<bool> posted;
    Run(GoogleDrive::postImage("{}", [&](bool r) { posted = r; }), [&] { return posted.has_value(); });
    ASSERT_EQ(posted, true);
    // Makes sure the long answer was logged at all before the loop looks for what must be absent.
    ASSERT_TRUE(capture.Contains("[GoogleDrive] drive xxxx"));
    for (const auto& message : capture.Messages()) {
        // Looks for just the first four characters of the token, since a cut could leave a part of
        // it instead of the whole.
        EXPECT_EQ(message.text.find(token.substr(0, 4)), std::string::npos) << message.text;
        EXPECT_EQ(message.text.find("yyy"), std::string::npos) << "still cut: " << message.text.size();
    }
}

TEST_F(DriveTest, OutsideTextCannotForgeALogLine) {
    LoopbackServer server([](const ReceivedRequest& r) {
        if (r.target == "/token") return TokenAnswer(r);
        // Holds a newline, a carriage return, an escape sequence and the Unicode line breaks
        // U+0085 and U+2028. The literal is split before "end" because a hex escape takes in all
        // hex digits that follow, and the e would become part of it.
        return ServerAnswer{200, "saved\n[GoogleDrive] drive signed in\r\x1b[2J\xC2\x85\xE2\x80\xA8" "end"};
    });
    SignIn(server);
    engine::LogCapture capture;
    const std::string state = StateOf(GoogleDrive::ConsentUrl());
    std::optional<bool> ok;
    // The error arrives percent-encoded: %0A becomes a newline and %5B and %5D the brackets, so
    // the decoded text would start a line that looks like the client's own.
    Run(GoogleDrive::ReceiveConsent("/?error=access_denied%0A%5BGoogleDrive%5D%20drive%20signed%20in&state=" + state,
                                    [&](bool result) { ok = result; }),
        [&] { return ok.has_value(); });
    EXPECT_EQ(ok, false);
    std::optional<bool> posted;
    Run(GoogleDrive::postImage("{}", [&](bool r) { posted = r; }), [&] { return posted.has_value(); });
    ASSERT_EQ(posted, true);

    // The control characters must appear as visible escapes, so the forged text stays inside the
    // line it came in.
    EXPECT_TRUE(capture.Contains("drive consent refused: access_denied\\n[GoogleDrive] drive signed in"));
    EXPECT_TRUE(capture.Contains("drive saved\\n[GoogleDrive] drive signed in\\r\\x1B[2J\\u0085\\u2028end"));
    for (const auto& message : capture.Messages())
        for (const char* control : {"\n", "\r", "\x1b", "\xC2\x85", "\xE2\x80\xA8"})
            EXPECT_EQ(message.text.find(control), std::string::npos) << message.text;
}

TEST_F(DriveTest, AnAbandonedRequestIsCancelledWithItsOwner) {
    // Far longer than the check below allows, so only a cancel passes it.
    LoopbackServer server([](const ReceivedRequest&) {
        // If nothing cancels the request, it stays open for 20 seconds.
        return ServerAnswer{200, "{}", "application/json", std::chrono::milliseconds(20000)};
    });
    UseServer(server);
    // As long as the server's delay, so the client's own timeout cannot end the request early and
    // be mistaken for a cancel.
    GoogleDrive::endpoints.timeoutMs = 20000;
    std::optional<bool> posted;
    // Started directly and not through Run, because the answer is not meant to arrive.
    host->StartRoutine(GoogleDrive::postImage("{}", [&](bool r) { posted = r; }));
    // Waits until the request has reached the server, so that what is cancelled below is truly
    // under way and not still waiting to start.
    RunUntil([&] { return !server.Requests().empty(); });
    ASSERT_EQ(server.Requests().size(), 1u);
    auto start = std::chrono::steady_clock::now();
    // Destroying the owner ends its routines. The host pointer is dead from here on and must not
    // be used again.
    engine::GameObject::DestroyImmediate(host->gameObject());
    eng->RunFrame();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // The callback must not run for an owner that is gone, not even with false.
    EXPECT_FALSE(posted.has_value());
}
