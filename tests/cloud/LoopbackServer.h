#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for the cloud
// client's tests. It answers at most maxRequests connections, one at a time,
// gives up waiting after a few seconds and never outlives the test.
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ReceivedRequest {
    std::string method;
    std::string target;                          // path and query
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct ServerAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Waits this long before answering (to make the client time out).
    std::chrono::milliseconds delay{0};
};

class LoopbackServer {
public:
    using Handler = std::function<ServerAnswer(const ReceivedRequest&)>;

    explicit LoopbackServer(Handler handler, int maxRequests = 8);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path) const;
    std::vector<ReceivedRequest> Requests() const;

private:
    void Serve();
    void Answer(int connection);

    Handler handler;
    int maxRequests;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<ReceivedRequest> requests;
    std::thread thread;
};
