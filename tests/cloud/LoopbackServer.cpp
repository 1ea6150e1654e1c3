/*
 * Answers HTTP requests from a test on a thread of its own. The constructor binds the socket,
 * learns its port and starts Serve, which takes one connection at a time and hands it to Answer.
 * Answer reads the request, stores it under the mutex, asks the handler for a reply, waits out the
 * delay and sends. The test thread reads the stored requests through a copy, and the destructor
 * raises the stopping flag before it joins.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {
constexpr int IdleLimitMs = 5000;  // the whole server stops when nobody calls for this long
// 1048576 bytes, counted over the headers and the body together.
constexpr std::size_t RequestLimit = 1 << 20;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Reads until the headers and the announced body are in, or the peer stops.
bool ReadRequest(int connection, ReceivedRequest& request) {
    std::string data;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos, bodyLength = 0;
    for (;;) {
        // The 4 is the length of the blank line that ends the headers. With headerEnd at 60 and a
        // body of 2, reading stops once 66 bytes are in.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength) break;
        pollfd p{connection, POLLIN, 0};
        // The limit applies to each wait for data, not to the request as a whole.
        if (poll(&p, 1, IdleLimitMs) <= 0) return false;
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, std::size_t(n));
        if (data.size() > RequestLimit) return false;
        // Once headerEnd is set this block is skipped, so the headers are parsed a single time
        // however many reads the body takes.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::size_t lineEnd = data.find("\r\n");
            std::string line = data.substr(0, lineEnd);
            // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6
            // characters from position 4.
            std::size_t sp1 = line.find(' '), sp2 = line.rfind(' ');
            request.method = line.substr(0, sp1);
            request.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
            std::size_t at = lineEnd + 2;
            while (at < headerEnd) {
                // For the last header this finds the start of the blank line, so end equals
                // headerEnd and the loop stops after it.
                std::size_t end = data.find("\r\n", at);
                std::string header = data.substr(at, end - at);
                std::size_t colon = header.find(':');
                if (colon != std::string::npos) {
                    std::string value = header.substr(colon + 1);
                    value.erase(0, value.find_first_not_of(' '));
                    // A repeated header overwrites the earlier value.
                    request.headers[Lower(header.substr(0, colon))] = value;
                }
                at = end + 2;
            }
            // Without this header bodyLength stays 0 and the request is complete at the blank
            // line.
            if (auto length = request.headers.find("content-length"); length != request.headers.end())
                bodyLength = std::stoul(length->second);
        }
    }
    request.body = data.substr(headerEnd + 4, bodyLength);
    return true;
}
}  // namespace

LoopbackServer::LoopbackServer(Handler h, int max) : handler(std::move(h)), maxRequests(max) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below for Url.
    address.sin_port = 0;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 4) != 0)
        throw std::runtime_error("bind");
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, so that Serve finds the listener and port already set.
    thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The flag must be set before join, or the join would last until the idle or request limit
    // ends Serve. The listener is closed only after the thread that polls it is gone.
    stopping = true;
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

void LoopbackServer::Serve() {
    int idleMs = 0;
    for (int answered = 0; answered < maxRequests && !stopping && idleMs < IdleLimitMs;) {
        pollfd p{listener, POLLIN, 0};
        // Short polls let the loop notice stopping soon. 250 empty polls in a row add up to the
        // idle limit.
        if (poll(&p, 1, 20) <= 0) {
            idleMs += 20;
            continue;
        }
        int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        idleMs = 0;
        Answer(connection);
        close(connection);
        // A connection whose request could not be read counts towards maxRequests too.
        ++answered;
    }
}

void LoopbackServer::Answer(int connection) {
    ReceivedRequest request;
    if (!ReadRequest(connection, request)) return;
    {
        // The lock ends before the handler and the delay run, so Requests() never has to wait for
        // a slow answer.
        std::lock_guard lock(mutex);
        requests.push_back(request);
    }
    ServerAnswer answer = handler(request);
    // Sleep in short steps so a stopping test is not held up.
    for (auto waited = std::chrono::milliseconds(0); waited < answer.delay && !stopping;
         waited += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " Status\r\nContent-Type: " + answer.contentType +
                       "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                       answer.body;
    // A client that timed out may have closed its end. Without MSG_NOSIGNAL the write could raise
    // SIGPIPE and end the test process.
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}
