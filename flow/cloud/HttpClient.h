#pragma once
// The few HTTP calls the cloud client makes, behind an interface so tests can
// answer them from a server on loopback. Requests are plain blocking calls;
// HttpCall.h runs one off the main thread.
#include <atomic>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    long timeoutMs = 15000;
};

struct HttpResponse {
    long status = 0;  // 0 when no answer arrived
    std::string body;
    // Set on a network failure (no answer, refused address, timeout); the
    // status of an answer that did arrive is left to the caller to judge.
    std::string error;

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // `cancel` is polled while the request runs; setting it ends the request
    // with an error.
    virtual HttpResponse Send(const HttpRequest& request, const std::atomic<bool>& cancel) = 0;
};

// Only HTTPS leaves the device. Plain HTTP is accepted for a loopback host
// (127.0.0.1, ::1, localhost) and only when allowLoopbackHttp is set, which
// the tests do for their local server.
bool IsAllowedUrl(const std::string& url, bool allowLoopbackHttp);

// libcurl, with the address checked by IsAllowedUrl before anything is sent,
// redirects followed to HTTPS only and answers capped in size.
class CurlHttpClient final : public IHttpClient {
public:
    static constexpr std::size_t MaxResponseBytes = 8u << 20;

    explicit CurlHttpClient(bool allowLoopbackHttp = false) : allowLoopbackHttp(allowLoopbackHttp) {}
    HttpResponse Send(const HttpRequest& request, const std::atomic<bool>& cancel) override;

private:
    bool allowLoopbackHttp;
};
