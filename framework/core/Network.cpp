/*
 * Fills in a request for each call and hands it to the shared HTTP client, returning the pending
 * request without waiting for the answer.
 */
#include "framework/core/Network.h"

namespace VQX::Core {

std::shared_ptr<PendingRequest> Network::GET(const std::string& url) {
    HttpRequest req;
    req.method = "GET";
    req.url = url;
    return HttpClient::Shared().Send(std::move(req));
}

std::shared_ptr<PendingRequest> Network::POST(const std::string& url, const Form& form) {
    HttpRequest req;
    req.method = "POST";
    req.url = url;
    req.form = form;
    return HttpClient::Shared().Send(std::move(req));
}

}  // namespace VQX::Core
