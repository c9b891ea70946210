#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace VQX::Core {

struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;                          // transport error text, empty when a response arrived
    std::map<std::string, std::string> headers; // lower-case names; repeated headers joined with ", "

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpRequest {
    std::string method = "GET"; // GET, POST, HEAD
    std::string url;
    std::vector<std::pair<std::string, std::string>> form; // POST form fields, url-encoded
    std::string body;                                      // raw POST body, the alternative to form
    std::string contentType;                               // content type of the raw body
    std::vector<std::pair<std::string, std::string>> headers;
    long timeoutMs = 15000;       // whole transfer; 0 means no limit
    long connectTimeoutMs = 5000;
    std::filesystem::path downloadTo; // when set, a 2xx body is streamed to this file instead of `body`
    // A download that failed part way keeps what it received and the next attempt asks only for the rest.
    bool resume = false;
    std::function<void(int64_t now, int64_t total)> onProgress; // called on the worker thread
};

}  // namespace VQX::Core
