/*
 * Lets tests drive the Drive client's routines against a local HTTP server. The client keeps its
 * state in statics, so the fixture resets it before and after each test. A test points the
 * endpoints at its server with UseServer, or signs in with SignIn, then hands a routine to Run,
 * which keeps the engine turning until a condition holds.
 */
#pragma once
// An engine on a manual clock with one host object to run the Drive client's
// routines on, a recording application for the browser, and the client
// pointed at a loopback server with fixed random bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "LoopbackServer.h"
#include "flow/cloud/GoogleDrive.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Application.h"

// Has no behaviour of its own; it exists because a routine needs a component to run on, and ends
// with it.
class RoutineHost : public engine::ComponentOf<RoutineHost> {
public:
    static constexpr const char* kTypeName = "RoutineHost";
};

class DriveTest : public ::testing::Test {
public:
    // These are public so that helpers outside the fixture, such as the token answer, can use
    // them.
    static constexpr const char* Secret = "s3cr3t-CLIENT-secret";
    static constexpr const char* AccessToken = "ya29.ACCESS-token-value";
    static constexpr const char* RefreshToken = "1//REFRESH-token-value";

protected:
    DriveTest() {
        engine::Log::SetEcho(false);
        eng = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>(), engine::Engine::Options{true});
        app = std::make_shared<engine::RecordingApplication>();
        engine::Application::Set(app);
        GoogleDrive::ResetStateForTests();
        GoogleDrive::SetHttpClient(std::make_shared<CurlHttpClient>(true));
        // Predictable bytes make the consent state predictable: sixteen bytes from 0xA0 upwards
        // read as a0a1a2 and so on to af in hex.
        GoogleDrive::SetRandomSource([](unsigned char* bytes, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(0xA0 + i);
            return true;
        });
        // Set after the reset, and shorter than the five seconds RunUntil waits, so a request that
        // times out can still report back within the wait.
        GoogleDrive::endpoints.timeoutMs = 3000;
        host = engine::GameObject::Create("Drive Host")->AddComponent<RoutineHost>();
    }
    ~DriveTest() override {
        GoogleDrive::ResetStateForTests();
        engine::Application::Set(nullptr);
    }

    void UseServer(LoopbackServer& server) {
        GoogleDrive::endpoints.token = server.Url("/token");
        GoogleDrive::endpoints.script = server.Url("/macros/s/abc/exec");
    }
    // The settings name no script, so the server's addresses go in after them.
    void SignIn(LoopbackServer& server) {
        // A failed ASSERT leaves only this helper, not the calling test, which carries on signed
        // out.
        ASSERT_TRUE(
            GoogleDrive::init(std::string("{\"androidClientId\":\"client-1\",\"clientSecret\":\"") + Secret + "\"}"));
        UseServer(server);
        std::string url = GoogleDrive::ConsentUrl();
        bool ok = false;
        Run(GoogleDrive::ReceiveConsent("http://127.0.0.1:3000/?code=c0de&state=" + StateOf(url),
                                        [&](bool result) { ok = result; }),
            [&] { return GoogleDrive::IsSignedIn(); });
        ASSERT_TRUE(ok);
    }
    // Takes everything after "&state=", which is 7 characters long, so the state has to be the
    // last parameter of the address.
    static std::string StateOf(const std::string& url) { return url.substr(url.find("&state=") + 7); }

    // Runs frames until done() holds or a few seconds of real time passed.
    void Run(engine::Routine routine, const std::function<bool()>& done) {
        host->StartRoutine(std::move(routine));
        RunUntil(done);
    }
    void RunUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Running out of time is not reported here, so callers must check the result themselves.
        // The limit uses real time because the server answers in real time; the manual clock is
        // not advanced.
        while (!done() && std::chrono::steady_clock::now() < end) {
            eng->RunFrame();
            // Yields for a moment so the loop does not take a whole core while the answer is on
            // its way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::unique_ptr<engine::Engine> eng;
    std::shared_ptr<engine::RecordingApplication> app;
    RoutineHost* host = nullptr;
};
