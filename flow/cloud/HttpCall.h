#pragma once
// One HTTP request run on a worker thread, so the main thread keeps drawing
// frames while it waits. A routine polls Done() once a frame and then reads
// the answer on the main thread; nothing else is shared with the worker.
// Destroying the call (a routine abandoned with its owner) cancels the
// request and waits for the worker, so no thread outlives its call.
#include <atomic>
#include <memory>
#include <thread>

#include "flow/cloud/HttpClient.h"

class HttpCall {
public:
    HttpCall(std::shared_ptr<IHttpClient> client, HttpRequest request);
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool Done() const { return done.load(std::memory_order_acquire); }
    // Valid once Done() is true.
    const HttpResponse& Response() const { return response; }

private:
    std::shared_ptr<IHttpClient> client;
    HttpRequest request;
    HttpResponse response;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::thread worker;
};
