/*
 * Signs the player in to Drive with OAuth and exchanges texts with a hosted script, keeping the
 * session in one process-wide state object. The calls have an order: init supplies the credentials
 * and script address, Authentication opens the consent page with a fresh state value, and
 * ReceiveConsent checks that value and lets StoreTokens keep the tokens. From then on AddBearer
 * puts the access token on what postImage and Download send; before that their requests go out
 * without it. Each request is wrapped in an HttpCall that the routine polls until it is done.
 */
#include "flow/cloud/GoogleDrive.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include "flow/cloud/GoogleScopes.h"
#include "flow/cloud/HttpCall.h"
#include "flow/cloud/UrlText.h"
#include "engine/core/Log.h"
#include "engine/services/Application.h"

namespace {

// 16 random bytes become 32 hex digits in the consent address.
constexpr std::size_t StateBytes = 16;
// Counted in bytes before control characters are escaped, so the finished log line can be longer.
constexpr std::size_t LoggedAnswerLimit = 1000;

// An empty client or random source means the default one; an empty string means there is no such
// token or pending request.
struct DriveState {
    std::shared_ptr<IHttpClient> client;
    std::function<bool(unsigned char*, std::size_t)> random;
    std::string pendingState;
    std::string accessToken;
    std::string refreshToken;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
DriveState& State() {
    static DriveState state;
    return state;
}

// The default client is made at the first request and then kept. One set earlier through
// SetHttpClient is used instead.
std::shared_ptr<IHttpClient> Client() {
    DriveState& state = State();
    if (!state.client) state.client = std::make_shared<CurlHttpClient>();
    return state.client;
}

// Each byte gives two digits, high half first and zero-padded (10 becomes "0a"), so the length is
// always twice the count.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

void ReplaceAll(std::string& text, const std::string& secret) {
    // An empty string is found at every position, so without this check the loop would insert
    // asterisks forever. Tokens are empty until sign-in.
    if (secret.empty()) return;
    // The search resumes after the three asterisks just written, so it ends even for a secret that
    // itself contains asterisks.
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
}

// Text from outside (answers, error texts) goes into one log line: control
// characters, C1 controls and line separators are written as escapes, so an
// answer cannot start a forged line of its own.
std::string EscapeControls(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Writes a fixed number of digits from the highest down: 0x1B with width 2 shifts by 4, then
    // 0, and gives \x1B.
    auto hex = [&](const char* prefix, unsigned value, int width) {
        out += prefix;
        for (int shift = 4 * (width - 1); shift >= 0; shift -= 4) out += digits[(value >> shift) & 15];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Zero at the end of the text matches none of the two-byte tests, so a lone last byte is
        // copied as it is.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) hex("\\x", c, 2);
        else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            hex("\\u", next, 4);
            ++i;
        } else if (c == 0xE2 && next == 0x80 && i + 2 < text.size() &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            // Rebuilds the code point from the last byte: for E2 80 A8, 0x2000 + 0xA8 - 0x80 is
            // 0x2028.
            hex("\\u", 0x2000u + static_cast<unsigned char>(text[i + 2]) - 0x80u, 4);
            i += 2;
        } else {
            out += char(c);
        }
    }
    return out;
}

// At most `limit` bytes, not ending inside a UTF-8 sequence.
std::string CutForLog(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte dropped. If it continues a character, the cut moves back to that
    // character's first byte and drops it whole: with limit 4, "abc" plus a two-byte character
    // becomes "abc".
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// The condition holds its own reference to the call, so the call lives as long as the wait.
engine::detail::WaitAwaiter Finished(const std::shared_ptr<HttpCall>& call) {
    return engine::WaitUntil([call] { return call->Done(); });
}

}  // namespace

bool GoogleDrive::init() {
    std::optional<std::string> text = GoogleDriveSettings::FindText();
    if (!text) {
        LogWarning("drive no settings found; set " + std::string(GoogleDriveSettings::EnvironmentVariable) +
                   " or put " + GoogleDriveSettings::DataFileName + " in the data folder");
        return false;
    }
    return init(*text);
}

// Nothing is assigned until the text has parsed, so a failed call leaves earlier values alone. Of
// the endpoints only the script address comes from the settings.
bool GoogleDrive::init(std::string_view settingsText) {
    std::optional<GoogleDriveSettings> settings = GoogleDriveSettings::FromJson(settingsText);
    if (!settings) {
        engine::Log::Error("[GoogleDrive] drive settings are not a JSON object");
        return false;
    }
    ClientSecret = settings->clientSecret;
    ClientID = settings->androidClientId;
    endpoints.script = settings->scriptUrl;
    return true;
}

std::string GoogleDrive::ConsentUrl() {
    if (ClientID.empty()) return {};
    std::optional<std::string> state = NewState();
    if (!state) return {};
    std::string scopes =
        std::string(GoogleScopes::DRIVE_APPDATA) + " " + GoogleScopes::DRIVE_FILE + " " + GoogleScopes::USER_EMAIL;
    // Each call replaces the pending state, so an answer to a consent page opened earlier is
    // refused afterwards. A failed random source returns before this and leaves the old state
    // pending.
    State().pendingState = *state;
    // The state comes last because Authentication cuts the logged address at "&state="; a
    // parameter added after it would be missing from the log.
    return endpoints.authorization + "?scope=" + PercentEncode(scopes) + "&" +
           FormEncode({{"include_granted_scopes", "true"},
                       {"response_type", "code"},
                       {"access_type", "offline"},
                       {"redirect_uri", endpoints.redirect},
                       {"client_id", ClientID},
                       {"state", *state}});
}

// Ends once the browser has been asked to open the page. The answer arrives separately, through
// ReceiveConsent.
engine::Routine GoogleDrive::Authentication() {
    std::string url = ConsentUrl();
    if (url.empty()) {
        LogWarning("drive cannot ask for consent without a client id and a state");
        co_return;
    }
    // The state is what proves an answer belongs to this request; it stays
    // out of the log with the rest of the query's secrets.
    std::string shown = url.substr(0, url.find("&state="));
    Log("drive " + shown);
    co_await engine::NextFrame();
    engine::Application::Current().OpenURL(url);
}

engine::Routine GoogleDrive::ReceiveConsent(std::string redirectUrl, Done onDone) {
    // The reference stays valid across the wait because onDone is a parameter kept in the
    // routine's own frame.
    auto finish = [&onDone](bool ok) {
        if (onDone) onDone(ok);
    };
    auto query = ParseQuery(redirectUrl);
    auto state = query.find("state");
    // Checked before the error and the code are read, so nothing else in an unrelated answer is
    // acted on. The check uses up the state, so delivering the same redirect twice fails the
    // second time.
    if (state == query.end() || !TakeMatchingState(state->second)) {
        LogWarning("drive consent answer refused: its state does not match the request");
        finish(false);
        co_return;
    }
    if (auto error = query.find("error"); error != query.end()) {
        LogWarning("drive consent refused: " + error->second);
        finish(false);
        co_return;
    }
    auto code = query.find("code");
    if (code == query.end() || code->second.empty()) {
        LogWarning("drive consent answer has no code");
        finish(false);
        co_return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = endpoints.token;
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}};
    // OAuth requires the redirect address to equal the one in the consent request, so both take it
    // from endpoints.redirect.
    request.body = FormEncode({{"code", code->second},
                               {"client_id", ClientID},
                               {"client_secret", ClientSecret},
                               {"redirect_uri", endpoints.redirect},
                               {"grant_type", "authorization_code"}});
    request.timeoutMs = endpoints.timeoutMs;
    auto call = std::make_shared<HttpCall>(Client(), std::move(request));
    co_await Finished(call);
    finish(StoreTokens(call->Response()));
}

// Tells apart a transport error, an HTTP failure and an unusable answer. Tokens are written only
// after all three checks, so a failed exchange keeps the earlier ones.
bool GoogleDrive::StoreTokens(const HttpResponse& response) {
    if (!response.error.empty()) {
        Log("drive " + response.error);
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value that is not an object,
    // which the checks below handle like any other wrong answer.
    nlohmann::json json = nlohmann::json::parse(response.body, nullptr, false);
    if (!response.Ok()) {
        // Only the error code: the description may quote what was sent.
        std::string code = json.is_object() && json.contains("error") && json["error"].is_string()
                               ? " (" + json["error"].get<std::string>() + ")"
                               : std::string();
        LogWarning("drive token exchange failed: HTTP " + std::to_string(response.status) + code);
        return false;
    }
    if (!json.is_object() || !json.contains("access_token") || !json["access_token"].is_string() ||
        json["access_token"].get<std::string>().empty()) {
        engine::Log::Error("[GoogleDrive] drive token answer is not valid JSON with an access token");
        return false;
    }
    DriveState& state = State();
    state.accessToken = json["access_token"].get<std::string>();
    // An answer may come without a refresh token; the one already held is then kept.
    if (json.contains("refresh_token") && json["refresh_token"].is_string())
        state.refreshToken = json["refresh_token"].get<std::string>();
    Log("drive signed in");
    return true;
}

engine::Routine GoogleDrive::postImage(std::string data, Done onDone) {
    // Waiting first means that even a missing script address is reported in a later frame, not
    // while the caller is still starting the routine.
    co_await engine::NextFrame();
    if (endpoints.script.empty()) {
        LogWarning("drive no script address in the settings");
        if (onDone) onDone(false);
        co_return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = endpoints.script;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = std::move(data);
    // Runs after the headers are assigned, since that assignment would overwrite the added one.
    AddBearer(request);
    request.timeoutMs = endpoints.timeoutMs;
    auto call = std::make_shared<HttpCall>(Client(), std::move(request));
    co_await Finished(call);
    const HttpResponse& response = call->Response();
    if (!response.error.empty()) {
        Log("drive " + response.error);
    } else {
        // Scrubbed whole before the cut: a secret across the cut would
        // otherwise survive in part, out of reach of the scrub.
        std::string answer = CutForLog(Scrub(response.body), LoggedAnswerLimit);
        Log(response.Ok() ? "drive " + answer : "drive HTTP " + std::to_string(response.status) + " " + answer);
    }
    if (onDone) onDone(response.Ok());
}

engine::Routine GoogleDrive::Download(std::string key, Downloaded onDone) {
    co_await engine::NextFrame();
    if (endpoints.script.empty()) {
        LogWarning("drive no script address in the settings");
        if (onDone) onDone(std::nullopt);
        co_return;
    }
    HttpRequest request;
    // The script address may already have a query: one ending in "?a=1" continues with
    // "&key=slot1", a plain one with "?key=slot1".
    request.url =
        endpoints.script + (endpoints.script.find('?') == std::string::npos ? "?" : "&") + "key=" + PercentEncode(key);
    request.headers = {{"Accept", "application/json"}};
    AddBearer(request);
    request.timeoutMs = endpoints.timeoutMs;
    auto call = std::make_shared<HttpCall>(Client(), std::move(request));
    co_await Finished(call);
    const HttpResponse& response = call->Response();
    if (!response.Ok()) {
        Log(response.error.empty() ? "drive HTTP " + std::to_string(response.status) : "drive " + response.error);
        if (onDone) onDone(std::nullopt);
        co_return;
    }
    // Only the size is logged, not the downloaded text.
    Log("drive downloaded " + std::to_string(response.body.size()) + " bytes");
    // An empty body still counts as success and arrives as an empty string; failure is nullopt.
    if (onDone) onDone(response.body);
}

// Tells whether an access token is held, not whether the service still accepts it.
bool GoogleDrive::IsSignedIn() {
    return !State().accessToken.empty();
}

// Passing null brings the default client back at the next request.
void GoogleDrive::SetHttpClient(std::shared_ptr<IHttpClient> client) {
    State().client = std::move(client);
}

// An empty function restores the OpenSSL generator.
void GoogleDrive::SetRandomSource(std::function<bool(unsigned char*, std::size_t)> source) {
    State().random = std::move(source);
}

void GoogleDrive::ResetStateForTests() {
    State() = DriveState{};
    ClientID.clear();
    ClientSecret.clear();
    endpoints = GoogleDriveEndpoints{};
}

// Works on its own copy and masks each exact occurrence of the secrets held at this moment.
std::string GoogleDrive::Scrub(std::string text) {
    const DriveState& state = State();
    const std::string* secrets[] = {&state.accessToken, &state.refreshToken, &ClientSecret, &state.pendingState};
    for (const std::string* secret : secrets) ReplaceAll(text, *secret);
    return text;
}

// Scrubbed before escaping, because an escape written inside a secret would keep it from being
// matched.
void GoogleDrive::Log(const std::string& text) {
    engine::Log::Info("[GoogleDrive] " + EscapeControls(Scrub(text)));
}

void GoogleDrive::LogWarning(const std::string& text) {
    engine::Log::Warning("[GoogleDrive] " + EscapeControls(Scrub(text)));
}

std::optional<std::string> GoogleDrive::NewState() {
    unsigned char bytes[StateBytes];
    const auto& random = State().random;
    // RAND_bytes returns 1 only on success. On failure no state is produced and so no consent
    // address, since the bytes could be predictable.
    bool ok = random ? random(bytes, StateBytes) : RAND_bytes(bytes, int(StateBytes)) == 1;
    if (!ok) return std::nullopt;
    return Hex(bytes, StateBytes);
}

bool GoogleDrive::TakeMatchingState(std::string_view state) {
    // Taken out before the comparison, so a wrong answer uses the state up as well. The explicit
    // clear is needed because a moved-from string has no guaranteed content.
    std::string expected = std::move(State().pendingState);
    State().pendingState.clear();
    // With no request pending, an empty state would otherwise match. The lengths are compared
    // first because CRYPTO_memcmp reads the same number of bytes from both sides; its running time
    // does not show how many of them agreed.
    return !expected.empty() && state.size() == expected.size() &&
           CRYPTO_memcmp(state.data(), expected.data(), expected.size()) == 0;
}

void GoogleDrive::AddBearer(HttpRequest& request) {
    const std::string& token = State().accessToken;
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
}
