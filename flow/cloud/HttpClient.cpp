/*
 * Sends one blocking request through libcurl. Send first puts the address through IsAllowedUrl,
 * then copies the request's settings into a fresh easy handle and performs it. While the transfer
 * runs, curl calls Collect, which gathers the body up to a cap, and Progress, which watches the
 * cancel flag; both work on one Transfer that lives on Send's stack. Curl's result code and the
 * Transfer's flag then decide which error text the response carries.
 */
#include "flow/cloud/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Scheme and host as curl itself reads them, so the check and the request
// can never disagree about where a request goes. False for text that is not
// an address.
bool SchemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    char* schemePart = nullptr;
    char* hostPart = nullptr;
    // The chain stops at the first failure and leaves the later parts null, which curl_free
    // accepts. With no flags set, curl does not guess a scheme, so "example.com/x" is refused.
    bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
              curl_url_get(parsed, CURLUPART_SCHEME, &schemePart, 0) == CURLUE_OK &&
              curl_url_get(parsed, CURLUPART_HOST, &hostPart, 0) == CURLUE_OK;
    if (ok) {
        scheme = Lower(schemePart);
        host = Lower(hostPart);
    }
    curl_free(schemePart);
    curl_free(hostPart);
    curl_url_cleanup(parsed);
    return ok && !host.empty();
}

void InitCurlOnce() {
    static std::once_flag once;
    // Calls can come from several worker threads at once; the first does the global setup while
    // the others wait for it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // Tested before appending, so the body never grows past the cap: exactly 8,388,608 bytes still
    // pass, one more does not.
    if (transfer->body.size() + bytes > CurlHttpClient::MaxResponseBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // A nonzero return makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Send reports as
    // "cancelled".
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

}  // namespace

bool IsAllowedUrl(const std::string& url, bool allowLoopbackHttp) {
    std::string scheme, host;
    if (!SchemeAndHost(url, scheme, host)) return false;
    if (scheme == "https") return true;
    // Curl keeps the brackets of an IPv6 host, hence "[::1]".
    return scheme == "http" && allowLoopbackHttp && (host == "127.0.0.1" || host == "[::1]" || host == "localhost");
}

HttpResponse CurlHttpClient::Send(const HttpRequest& request, const std::atomic<bool>& cancel) {
    HttpResponse response;
    if (!IsAllowedUrl(request.url, allowLoopbackHttp)) {
        response.error = "refused address (HTTPS only)";
        return response;
    }
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "no HTTP client";
        return response;
    }
    Transfer transfer;
    transfer.cancel = &cancel;
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, allowLoopbackHttp ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // Curl follows redirects itself without coming back to IsAllowedUrl, so the HTTPS rule is set
    // here too; it holds even when the first address may be plain HTTP.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // Keeps curl from using signals for timeouts, which are unsuited to a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    // Connecting gets at most 10 seconds of the total: the default 15000 gives 10000, while 4000
    // stays 4000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(request.timeoutMs, 10000L));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // Curl keeps this pointer and does not copy the bytes, so request.body must stay unchanged
        // until the transfer ends. The explicit size lets a body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    CURLcode code = curl_easy_perform(curl);
    // Any complete HTTP answer lands here, a 404 included. On failure the status stays 0 and a
    // partial body is dropped.
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge) {
        // Curl itself reports only a write error for this case, so the flag is asked before the
        // code.
        response.error = "answer too large";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "cancelled";
    } else {
        response.error = curl_easy_strerror(code);
    }
    // Curl uses the list without copying it, so it is freed only after the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}
