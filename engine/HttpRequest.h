#pragma once

#include "engine/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// One HTTP request. The client copies it when it is sent, so one request can be sent
// again, also from inside its own response callback.
class HttpRequest : public Ref {
public:
    enum class Method { Get, Post };
    using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

    // The caller owns the first reference; create() hands it to the autorelease pool.
    HttpRequest() = default;
    static HttpRequest* create();

    void setMethod(Method method) { method_ = method; }
    Method getMethod() const { return method_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& getUrl() const { return url_; }
    // Whole header lines, "Name: value"; none is added to libcurl's defaults otherwise.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    // Sent with POST only.
    void setBody(const char* data, size_t size);
    void setBody(const std::string& bytes) { setBody(bytes.data(), bytes.size()); }
    const std::vector<char>& getBody() const { return body_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& getTag() const { return tag_; }
    void setResponseCallback(ResponseCallback callback) { callback_ = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return callback_; }

private:
    Method method_ = Method::Get;
    std::string url_;
    std::vector<std::string> headers_;
    std::vector<char> body_;
    std::string tag_;
    ResponseCallback callback_;
};

}  // namespace engine
