#include "engine/HttpClient.h"

#include "engine/GameThread.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"

namespace engine {

namespace {

HttpClient* instance = nullptr;

}  // namespace

HttpClient* HttpClient::getInstance() {
    if (!instance) instance = new HttpClient();
    return instance;
}

void HttpClient::destroyInstance() {
    HttpClient* client = instance;
    instance = nullptr;
    delete client;
}

HttpClient::HttpClient() : jobs_([this](Job& job) { deliverLater(job.request, transfer_.perform(job.transfer)); }) {}

HttpClient::~HttpClient() {
    jobs_.requestStop();
    transfer_.interrupt();
    const std::deque<Job> undone = jobs_.stop();
    alive_.reset();
    for (const Job& job : undone) job.request->release();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        logTag("HttpClient", "send without a request ignored");
        return;
    }
    request->retain();
    Job job{request, {}};
    job.transfer.post = request->getMethod() == HttpRequest::Method::Post;
    job.transfer.url = request->getUrl();
    job.transfer.headers = request->getHeaders();
    if (job.transfer.post) job.transfer.body = request->getBody();
    job.transfer.connectTimeoutSeconds = connectTimeoutSeconds_;
    job.transfer.transferTimeoutSeconds = transferTimeoutSeconds_;
    jobs_.push(std::move(job));
}

void HttpClient::deliverLater(HttpRequest* request, HttpTransferResult result) {
    // The response owns the request's reference from here on. It is moved into the queued
    // function, so whether the callback runs or the queue drops it, the reference goes on
    // the game thread.
    std::shared_ptr<HttpResponse> response(new HttpResponse(request, std::move(result)));
    std::weak_ptr<const bool> alive = alive_;
    runOnGameThread([this, alive, response = std::move(response)] {
        if (alive.expired()) return;
        // A copy: the callback may replace itself or drop the last other reference.
        const HttpRequest::ResponseCallback callback = response->getRequest()->getResponseCallback();
        if (callback) callback(this, response.get());
    });
}

}  // namespace engine
