/*
 * Runs one blocking Send on its own thread and turns a thrown exception into an error response,
 * since one leaving the thread would end the program.
 */
#include "flow/cloud/HttpCall.h"

#include <exception>

HttpCall::HttpCall(std::shared_ptr<IHttpClient> c, HttpRequest r) : client(std::move(c)), request(std::move(r)) {
    worker = std::thread([this] {
        try {
            response = client ? client->Send(request, cancel) : HttpResponse{0, {}, "no HTTP client"};
        } catch (const std::exception& e) {
            response = HttpResponse{0, {}, e.what()};
        } catch (...) {
            response = HttpResponse{0, {}, "request failed"};
        }
        // Pairs with the acquire load in Done(): whoever reads true also sees the finished
        // response.
        done.store(true, std::memory_order_release);
    });
}

HttpCall::~HttpCall() {
    cancel.store(true);
    if (worker.joinable()) worker.join();
}
