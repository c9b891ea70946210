#include "framework/core/http/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include <unistd.h>

// CURLOPT_PROTOCOLS_STR, which keeps requests to http and https, arrived in 7.85.
static_assert(LIBCURL_VERSION_NUM >= 0x075500, "libcurl 7.85 or newer is required");

namespace VQX::Core {
namespace {

constexpr long kMaxRedirects = 5;

struct CurlDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
class HeaderList {
public:
    HeaderList() = default;
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    ~HeaderList() { curl_slist_free_all(head_); }
    bool Add(const std::string& line) {
        curl_slist* next = curl_slist_append(head_, line.c_str());
        if (!next) return false;
        head_ = next;
        return true;
    }
    curl_slist* get() const { return head_; }

private:
    curl_slist* head_ = nullptr;
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Per-transfer state the curl callbacks write into.
struct Transfer {
    CURL* handle = nullptr;
    HttpResponse* response = nullptr;
    const HttpTransfer::AbortCheck* shouldAbort = nullptr;
    const HttpTransfer::ProgressSink* progress = nullptr;
    std::FILE* file = nullptr;
    int64_t resumeFrom = 0;  // bytes already in the side file when the transfer started
    bool fileWriteFailed = false;
    bool aborted = false;
    int64_t maxBody = 0;      // 0: no bound
    int64_t bodyBytes = 0;    // of the current response
    bool tooLarge = false;
    int64_t lastNow = -1;
    int64_t lastTotal = -1;
};

bool IsSuccess(long status) { return status >= 200 && status < 300; }

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // A body past the bound ends the transfer, so a broken or hostile server cannot fill memory or disk.
    t->bodyBytes += static_cast<int64_t>(n);
    if (t->maxBody > 0 && t->bodyBytes > t->maxBody) {
        t->tooLarge = true;
        return 0;
    }
    long status = 0;
    curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &status);
    // An error page never lands in the download file; it stays readable in the body instead.
    if (t->file && IsSuccess(status)) {
        // A server that ignores the range sends the whole file again: start the side file afresh.
        if (t->resumeFrom > 0 && status == 200) {
            if (std::fflush(t->file) != 0 || ftruncate(fileno(t->file), 0) != 0 || std::fseek(t->file, 0, SEEK_SET) != 0) {
                t->fileWriteFailed = true;
                return 0;
            }
            t->resumeFrom = 0;
        }
        if (std::fwrite(data, 1, n, t->file) != n) {
            t->fileWriteFailed = true;
            return 0;
        }
        return n;
    }
    t->response->body.append(data, n);
    return n;
}

std::string Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    // Each status line starts a new response (after a redirect); only the last one's headers are kept.
    if (line.starts_with("HTTP/")) {
        t->response->headers.clear();
        return n;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return n;
    std::string name(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string value = Trim(line.substr(colon + 1));
    auto [it, inserted] = t->response->headers.try_emplace(name, value);
    if (!inserted) it->second += ", " + value;
    return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->shouldAbort && *t->shouldAbort && (*t->shouldAbort)()) {
        t->aborted = true;
        return 1;
    }
    if (t->progress && *t->progress && (dlNow != t->lastNow || dlTotal != t->lastTotal)) {
        t->lastNow = dlNow;
        t->lastTotal = dlTotal;
        // A resumed download reports its progress over the whole file.
        (*t->progress)(dlNow + t->resumeFrom, dlTotal > 0 ? dlTotal + t->resumeFrom : dlTotal);
    }
    return 0;
}

bool IsTokenChar(unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Rejects names and values that would let a caller smuggle extra header lines into the request.
bool ValidHeader(const std::string& name, const std::string& value) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](unsigned char c) { return IsTokenChar(c); }))
        return false;
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& form) {
    std::string out;
    for (const auto& [key, value] : form) {
        if (!out.empty()) out += '&';
        out += HttpTransfer::Escape(key);
        out += '=';
        out += HttpTransfer::Escape(value);
    }
    return out;
}

HttpResponse Failure(std::string text) {
    HttpResponse r;
    r.error = std::move(text);
    return r;
}

struct UrlParts {
    std::string scheme, host, port;
};

// Scheme, lower-case host and port (the scheme's default when none is written) of an absolute address.
std::optional<UrlParts> ParseUrl(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<UrlParts> out;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char *scheme = nullptr, *host = nullptr, *port = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            out = UrlParts{scheme, host, port};
            for (auto* text : {&out->scheme, &out->host})
                std::transform(text->begin(), text->end(), text->begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        }
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(u);
    return out;
}

bool IsRedirect(long status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// Why a redirect from `from` to `to` is not followed; empty when it may be.
std::string RedirectRefusal(const UrlParts& from, const std::string& to, const std::string& method) {
    const auto next = ParseUrl(to);
    if (!next || (next->scheme != "http" && next->scheme != "https")) return "Refused a redirect to " + to;
    if (from.scheme == "https" && next->scheme != "https") return "Refused a redirect from https to http: " + to;
    // The form or body would go to a party the caller never named.
    if (method == "POST" && (next->host != from.host || next->port != from.port))
        return "Refused a redirect of a POST to another host: " + to;
    return {};
}

std::filesystem::path PartPath(const std::filesystem::path& target) {
    auto p = target;
    p += ".part";
    return p;
}

}  // namespace

void HttpTransfer::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string HttpTransfer::Escape(std::string_view text) {
    GlobalInit();
    std::string out;
    // curl_easy_escape takes an int length; longer input is escaped piecewise, which is equivalent byte for byte.
    while (!text.empty()) {
        const size_t chunk = std::min<size_t>(text.size(), INT_MAX / 4);
        char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(chunk));
        if (!escaped) throw std::bad_alloc();
        out += escaped;
        curl_free(escaped);
        text.remove_prefix(chunk);
    }
    return out;
}

HttpResponse HttpTransfer::Perform(const HttpRequest& req, const AbortCheck& shouldAbort,
                                   const ProgressSink& progress) {
    GlobalInit();
    if (req.method != "GET" && req.method != "POST" && req.method != "HEAD")
        return Failure("Unsupported HTTP method: " + req.method);
    if (req.method == "POST" && !req.form.empty() && !req.body.empty())
        return Failure("A POST carries either form fields or a raw body, not both");
    auto current = ParseUrl(req.url);
    if (!current) return Failure("Not an address: " + req.url);

    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) return Failure("Could not create an HTTP transfer");
    CURL* h = handle.get();

    HttpResponse response;
    Transfer t;
    t.handle = h;
    t.response = &response;
    t.shouldAbort = &shouldAbort;
    t.progress = &progress;
    t.maxBody = req.maxBodyBytes;

    HeaderList headers;
    for (const auto& [name, value] : req.headers) {
        if (!ValidHeader(name, value)) return Failure("Invalid HTTP header: " + name);
        if (!headers.Add(name + ": " + value)) return Failure("Out of memory building headers");
    }

    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed below, one hop at a time, so that each hop can be checked.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::max(0L, req.connectTimeoutMs));
    if (req.lowSpeedBytesPerSecond > 0 && req.lowSpeedSeconds > 0) {
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, req.lowSpeedBytesPerSecond);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, req.lowSpeedSeconds);
    }
    if (req.maxBodyBytes > 0) curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.maxBodyBytes));
    // Stated here rather than left to the library's defaults: verify the peer and its name, TLS 1.2 at least.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!req.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, req.caFile.c_str());
    // Worker threads must not receive the alarm signal curl would otherwise use for DNS time-outs.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);

    std::string method = req.method;
    if (method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (method == "POST") {
        const bool isForm = req.body.empty();
        const std::string payload = isForm ? EncodeForm(req.form) : req.body;
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(payload.size()));
        curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, payload.c_str());
        if (!isForm && !req.contentType.empty()) {
            if (req.contentType.find_first_of("\r\n") != std::string::npos)
                return Failure("Invalid content type");
            if (!headers.Add("Content-Type: " + req.contentType)) return Failure("Out of memory building headers");
        }
        // Waiting for "100 Continue" only adds a round trip for the small bodies this app posts.
        if (!headers.Add("Expect:")) return Failure("Out of memory building headers");
    }
    if (headers.get()) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    // A download goes to a side file that replaces the target only when complete, so a failure never leaves half a file.
    std::unique_ptr<std::FILE, FileCloser> file;
    const bool toFile = !req.downloadTo.empty() && req.method != "HEAD";
    const std::filesystem::path partPath = toFile ? PartPath(req.downloadTo) : std::filesystem::path();
    if (toFile) {
        std::error_code sizeError;
        const auto have = req.resume ? std::filesystem::file_size(partPath, sizeError) : 0;
        if (req.resume && !sizeError && have > 0) t.resumeFrom = static_cast<int64_t>(have);
        file.reset(std::fopen(partPath.c_str(), t.resumeFrom > 0 ? "ab" : "wb"));
        if (!file) return Failure("Cannot open file for writing: " + req.downloadTo.string());
        t.file = file.get();
        if (t.resumeFrom > 0) curl_easy_setopt(h, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(t.resumeFrom));
    }

    // The total limit covers every hop of a redirect chain.
    const auto started = std::chrono::steady_clock::now();
    std::string url = req.url;
    CURLcode code = CURLE_OK;
    for (long hop = 0;; ++hop) {
        long remainingMs = 0;
        if (req.timeoutMs > 0) {
            const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            remainingMs = std::max(1L, req.timeoutMs - static_cast<long>(spent.count()));
        }
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, remainingMs);
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        response.body.clear();
        t.bodyBytes = 0;
        errorText[0] = 0;
        code = curl_easy_perform(h);
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
        char* location = nullptr;
        if (code != CURLE_OK || !IsRedirect(response.status) ||
            curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || !location)
            break;
        if (hop >= kMaxRedirects) {
            response.error = "Too many redirects (more than " + std::to_string(kMaxRedirects) + ")";
            break;
        }
        const std::string next = location;
        if (auto refusal = RedirectRefusal(*current, next, method); !refusal.empty()) {
            response.error = refusal;
            break;
        }
        // As browsers do: 303 turns any request into a GET, 301 and 302 turn a POST into one.
        if (method != "HEAD" && (response.status == 303 || (method == "POST" && response.status != 307 && response.status != 308))) {
            method = "GET";
            curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        }
        url = next;
        current = ParseUrl(url);
    }

    if (!response.error.empty()) {
        // A refused or endless redirect: the status of the last hop is kept, the error says why it ended.
    } else if (t.aborted) {
        response.error = "Request aborted";
    } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "Response body is larger than the limit of " + std::to_string(req.maxBodyBytes) + " bytes";
    } else if (t.fileWriteFailed) {
        response.error = "Cannot write to file: " + req.downloadTo.string();
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    }

    if (file) {
        const bool closedOk = std::fclose(file.release()) == 0;
        std::error_code ec;
        if (closedOk && response.error.empty() && IsSuccess(response.status)) {
            std::filesystem::rename(partPath, req.downloadTo, ec);
            if (ec) response.error = "Cannot write to file: " + req.downloadTo.string() + ": " + ec.message();
        } else if (!closedOk && response.error.empty()) {
            response.error = "Cannot write to file: " + req.downloadTo.string();
        }
        // A transfer cut short keeps its side file for a resumed attempt; an answer that is not a success drops it.
        const bool keepForResume = req.resume && !response.error.empty() && !t.aborted && !t.fileWriteFailed &&
                                   (response.status == 0 || IsSuccess(response.status));
        if ((!response.error.empty() || !IsSuccess(response.status)) && !keepForResume) std::filesystem::remove(partPath, ec);
    }
    return response;
}

}  // namespace VQX::Core
