#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// What the worker needs of a request, copied when it is sent so the game thread may
// change or release the request while the transfer runs.
struct HttpTransferRequest {
    bool post = false;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeoutSeconds = 0;
    long transferTimeoutSeconds = 0;
};

struct HttpTransferResult {
    bool transportSucceeded = false;
    long statusCode = 0;
    std::vector<char> body;
    std::string errorText;
};

// Performs one request at a time with libcurl on the calling (worker) thread. `interrupt`
// may be called from any thread: the running transfer and every later one end at once.
class HttpTransfer {
public:
    // A body above this size is refused rather than held in memory.
    static constexpr size_t kMaxResponseBytes = 16 * 1024 * 1024;

    HttpTransfer();
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpTransferResult perform(const HttpTransferRequest& request);
    void interrupt();

private:
    void* multi_ = nullptr;
    std::atomic<bool> interrupted_{false};
};

}  // namespace engine
