/*
 * Runs one HTTP exchange to its end on the calling thread, using a libcurl multi handle so that
 * another thread can wake the wait. perform() checks the URL and headers, sets up an easy handle,
 * drives it until it finishes or is interrupted, then turns the outcome into a result. The body
 * gathers in that result through a size-limited write callback. The multi handle lives as long as
 * the object and serves one transfer after another.
 */
#include "engine/HttpTransfer.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Applied to the first URL and to redirect targets alike.
constexpr const char* kAllowedProtocols = "http,https";

// Passed to the write callback. The flag lets perform() tell a refused body from other write
// errors.
struct BodySink {
    std::vector<char>* body;
    bool tooLarge = false;
};

// libcurl calls this for each piece of the body, from within curl_multi_perform.
size_t appendToBody(char* data, size_t size, size_t count, void* userData) {
    auto* sink = static_cast<BodySink*>(userData);
    const size_t bytes = size * count;
    // The body never grows past the limit, so the subtraction can not wrap. With 16777000 of
    // 16777216 bytes held, 216 still fit and a piece of 300 is refused.
    if (bytes > HttpTransfer::kMaxResponseBytes - sink->body->size()) {
        sink->tooLarge = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    return text.size() >= length && strncasecmp(text.c_str(), prefix, length) == 0;
}

bool hasAllowedScheme(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

// A line break inside a header line would smuggle further headers into the request.
bool hasLineBreak(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

HttpTransferResult failure(std::string text) {
    HttpTransferResult result;
    result.errorText = std::move(text);
    return result;
}

// Global set-up has to come before any handle is made, and runs once however many transfers exist.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpTransfer::HttpTransfer() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

HttpTransfer::~HttpTransfer() {
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpTransfer::interrupt() {
    // Set before the wake-up, so that the loop in perform() sees it when its poll returns. It is
    // never cleared, which is why later transfers end as well.
    interrupted_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

HttpTransferResult HttpTransfer::perform(const HttpTransferRequest& request) {
    if (!hasAllowedScheme(request.url)) return failure("unsupported URL scheme, only http and https are allowed");
    for (const std::string& header : request.headers) {
        if (hasLineBreak(header)) return failure("header line holds a line break");
    }
    if (interrupted_) return failure("cancelled");
    CURLM* multi = static_cast<CURLM*>(multi_);
    CURL* easy = curl_easy_init();
    if (!multi || !easy) {
        if (easy) curl_easy_cleanup(easy);
        return failure("can not create a transfer");
    }

    HttpTransferResult result;
    BodySink sink{&result.body};
    // libcurl writes here while the easy handle lives, so the buffer has to outlast it.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.transferTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.post) {
        // A null body pointer would make libcurl read the body from standard input.
        static const char kEmpty[] = "";
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The body may hold zero bytes and has no terminator, so its length is given. libcurl does
        // not copy it; the request must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.empty() ? kEmpty : request.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    // Stands if the handle can not be added or no completion message arrives.
    CURLcode code = CURLE_FAILED_INIT;
    if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
        int running = 0;
        CURLMcode step = curl_multi_perform(multi, &running);
        while (step == CURLM_OK && running > 0 && !interrupted_) {
            // Sleeps until there is socket activity, a wake-up or a second has passed.
            step = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
            if (step == CURLM_OK) step = curl_multi_perform(multi, &running);
        }
        int queued = 0;
        // Read before the handle is removed, since removal drops its pending message.
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE && message->easy_handle == easy) code = message->data.result;
        }
        curl_multi_remove_handle(multi, easy);
        // A transfer that finished just before the interrupt keeps its own outcome.
        if (interrupted_ && running > 0) code = CURLE_ABORTED_BY_CALLBACK;
    }
    // Has to precede the cleanup, which frees the handle; the status stays 0 when no reply came.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.statusCode);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);

    result.transportSucceeded = code == CURLE_OK;
    // Tested first, because libcurl reports the refusal as a mere write error.
    if (sink.tooLarge) {
        result.body.clear();
        result.errorText = "response body larger than " + std::to_string(kMaxResponseBytes) + " bytes";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.errorText = "cancelled";
    } else if (code != CURLE_OK) {
        result.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (result.statusCode < 200 || result.statusCode > 299) {
        // The transport still counts as succeeded and the body is kept: a 404 page can be read.
        result.errorText = "HTTP status " + std::to_string(result.statusCode);
    }
    return result;
}

}  // namespace engine
