#pragma once
// A small static client for the Drive service: credentials from the settings
// file (GoogleDriveSettings.h), the consent page opened in the system browser,
// the consent answer checked against the state it was sent with and traded
// for tokens, and JSON texts posted to and read from the hosted script.
//
// Tokens and the client secret stay in memory and never reach the log: every
// line the client logs is scrubbed of them. Requests run off the main thread
// (HttpCall.h) inside routines that the caller starts on one of its
// components; an abandoned routine cancels its request.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "flow/cloud/GoogleDriveSettings.h"
#include "flow/cloud/HttpClient.h"
#include "engine/core/Routine.h"

struct GoogleDriveEndpoints {
    std::string authorization = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string token = "https://oauth2.googleapis.com/token";
    // Where the browser brings the consent answer; it never leaves the device.
    std::string redirect = "http://127.0.0.1:3000";
    std::string script;  // from the settings' scriptUrl
    long timeoutMs = 15000;
};

class GoogleDrive {
public:
    using Done = std::function<void(bool ok)>;
    using Downloaded = std::function<void(std::optional<std::string> text)>;

    static inline std::string ClientID;
    static inline std::string ClientSecret;
    static inline GoogleDriveEndpoints endpoints;

    // Reads the settings; false (and logged) when there are none or they do
    // not parse, and then the credentials stay empty.
    static bool init();
    // Same, from a settings text.
    static bool init(std::string_view settingsText);

    // The consent address with a new state value, as opened by
    // Authentication(); empty without a client id.
    static std::string ConsentUrl();
    // Opens the consent page in the system browser one frame later.
    static engine::Routine Authentication();
    // The browser's return to the redirect address (the whole address or its
    // query). Refused unless it carries the state of the consent request
    // opened last; the state is used once. Then trades the code for tokens.
    static engine::Routine ReceiveConsent(std::string redirectUrl, Done onDone = {});

    // Posts data (a JSON text) to the hosted script.
    static engine::Routine postImage(std::string data, Done onDone = {});
    // Reads the text the hosted script keeps under key.
    static engine::Routine Download(std::string key, Downloaded onDone);

    static bool IsSignedIn();
    // The transport (tests: a client that may talk plain HTTP to loopback).
    static void SetHttpClient(std::shared_ptr<IHttpClient> client);
    // The source of the state's random bytes; returns false on failure.
    static void SetRandomSource(std::function<bool(unsigned char* bytes, std::size_t count)> source);
    // Forgets credentials, tokens, the pending state and the replacements.
    static void ResetStateForTests();

private:
    static std::string Scrub(std::string text);
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static std::optional<std::string> NewState();
    static bool TakeMatchingState(std::string_view state);
    static bool StoreTokens(const HttpResponse& response);
    static void AddBearer(HttpRequest& request);
};
