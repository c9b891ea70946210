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

// What a transfer is for; it picks the default time and size limits (HttpLimits).
enum class HttpPurpose { Api, Download };

struct HttpRequest {
    std::string method = "GET"; // GET, POST, HEAD
    std::string url;
    std::vector<std::pair<std::string, std::string>> form; // POST form fields, url-encoded
    std::string body;                                      // raw POST body, the alternative to form
    std::string contentType;                               // content type of the raw body
    std::vector<std::pair<std::string, std::string>> headers;
    HttpPurpose purpose = HttpPurpose::Api;
    // Limits; 0 takes the setting for the purpose. Every transfer has a total and a low-speed limit.
    long timeoutMs = 0;               // whole transfer, redirects included
    long connectTimeoutMs = 5000;
    long lowSpeedBytesPerSecond = 0;  // the transfer ends when slower than this ...
    long lowSpeedSeconds = 0;         // ... for this long (also while waiting for the first byte)
    int64_t maxBodyBytes = 0;         // a longer body ends the transfer with an error
    std::string caFile;               // certificates to trust instead of the system's; empty: the setting or the system's
    std::filesystem::path downloadTo; // when set, a 2xx body is streamed to this file instead of `body`
    // A download that failed part way keeps what it received and the next attempt asks only for the rest.
    bool resume = false;
    std::function<void(int64_t now, int64_t total)> onProgress; // called on the worker thread
};

}  // namespace VQX::Core
