#pragma once

#include "engine/HttpTransfer.h"
#include "engine/WorkerQueue.h"

#include <memory>

namespace engine {

class HttpRequest;

// The one HTTP client. Requests go out one after another on its worker thread; every
// response callback runs on the game thread, from the game-thread queue. Use it from the
// game thread only.
class HttpClient {
public:
    static HttpClient* getInstance();
    // Drops the worker, the requests not yet done and the callbacks not yet delivered;
    // none of them is ever called. The next getInstance makes a new client.
    static void destroyInstance();

    // Takes a reference until the callback has run (or been dropped). What the request
    // holds is copied now: later changes apply to the next send only.
    void send(HttpRequest* request);

    // In seconds; they apply to requests sent after the change.
    void setConnectTimeout(int seconds) { connectTimeoutSeconds_ = seconds; }
    int getConnectTimeout() const { return connectTimeoutSeconds_; }
    void setTransferTimeout(int seconds) { transferTimeoutSeconds_ = seconds; }
    int getTransferTimeout() const { return transferTimeoutSeconds_; }

private:
    struct Job {
        HttpRequest* request = nullptr;  // the reference taken by send
        HttpTransferRequest transfer;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void deliverLater(HttpRequest* request, HttpTransferResult result);

    int connectTimeoutSeconds_ = 30;
    int transferTimeoutSeconds_ = 60;
    // Callbacks queued for the game thread hold a weak link to this: once it is gone they do nothing.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);

    HttpTransfer transfer_;
    WorkerQueue<Job> jobs_;
};

}  // namespace engine
