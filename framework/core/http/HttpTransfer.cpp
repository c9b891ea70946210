/*
 * Performs one blocking HTTP transfer with libcurl and returns status, headers, body and an error
 * text. Perform checks the request, sets up a fresh curl handle and runs it; during the run curl
 * calls OnHeader, OnBody and OnProgress on the same thread, and these share the Transfer record.
 * Body bytes of a successful download go to a side file, other bytes into the response. After the
 * run Perform turns the recorded flags and curl's code into an error text, then renames, keeps or
 * removes the side file.
 */
#include "framework/core/http/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>
#include <mutex>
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
// Owns the curl list. Curl does not copy it, so this object must live until the transfer has
// ended.
class HeaderList {
public:
    HeaderList() = default;
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    ~HeaderList() { curl_slist_free_all(head_); }
    bool Add(const std::string& line) {
        curl_slist* next = curl_slist_append(head_, line.c_str());
        // On failure the old list is still intact and still owned, so head_ must not be
        // overwritten with null.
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
    // This and aborted record why a callback stopped the transfer, since curl's own code would
    // only say that a callback failed.
    bool fileWriteFailed = false;
    bool aborted = false;
    // Starts at -1, which no real count equals, so the first progress call is reported.
    int64_t lastNow = -1;
    int64_t lastTotal = -1;
};

bool IsSuccess(long status) { return status >= 200 && status < 300; }

// Returning a count other than n makes curl end the transfer, which is how a failed file write
// stops it.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    long status = 0;
    curl_easy_getinfo(t->handle, CURLINFO_RESPONSE_CODE, &status);
    // An error page never lands in the download file; it stays readable in the body instead.
    if (t->file && IsSuccess(status)) {
        // A server that ignores the range sends the whole file again: start the side file afresh.
        if (t->resumeFrom > 0 && status == 200) {
            // Status 200 instead of 206 means the body starts at byte 0, so appending it would
            // corrupt the file.
            if (std::fflush(t->file) != 0 || ftruncate(fileno(t->file), 0) != 0 || std::fseek(t->file, 0, SEEK_SET) != 0) {
                t->fileWriteFailed = true;
                return 0;
            }
            // Makes the reset happen once; otherwise each later chunk would truncate the file
            // again. It also stops OnProgress from adding the old offset.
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

// Stores names in lower case, so lookups must use lower case. Lines without a name before a colon,
// such as the blank line ending the headers, are ignored but still counted as consumed.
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
    // Repeated headers are joined in order: "X-A: 1" and then "x-a: 2" give "1, 2" under "x-a".
    if (!inserted) it->second += ", " + value;
    return n;
}

// Curl calls this repeatedly, also while no data arrives, so a cancel is noticed on a stalled
// connection. A non-zero return ends the transfer.
int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->shouldAbort && *t->shouldAbort && (*t->shouldAbort)()) {
        t->aborted = true;
        return 1;
    }
    // Calls that bring no change are dropped. With 400 bytes already on disk and 600 to come,
    // dlNow 100 is reported as 500 of 1000; an unknown total of 0 is passed on as it is.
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
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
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

// Appends to the full name, so "map.bin" becomes "map.bin.part" in the same directory, where a
// rename can replace the target in one step.
std::filesystem::path PartPath(const std::filesystem::path& target) {
    auto p = target;
    p += ".part";
    return p;
}

}  // namespace

void HttpTransfer::GlobalInit() {
    // Curl's global set-up must not run concurrently, so callers on different threads share this
    // flag.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string HttpTransfer::Escape(std::string_view text) {
    GlobalInit();
    std::string out;
    // curl_easy_escape takes an int length; longer input is escaped piecewise, which is equivalent byte for byte.
    while (!text.empty()) {
        // Never 0 here, which matters because curl reads a length of 0 as "use strlen", and the
        // view need not end in a NUL.
        const size_t chunk = std::min<size_t>(text.size(), INT_MAX / 4);
        char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(chunk));
        if (!escaped) throw std::bad_alloc();
        out += escaped;
        curl_free(escaped);
        text.remove_prefix(chunk);
    }
    return out;
}

// Blocks until the transfer ends. The error text covers transfer and file failures only: a 404
// comes back with an empty error, so callers must check the status too.
HttpResponse HttpTransfer::Perform(const HttpRequest& req, const AbortCheck& shouldAbort,
                                   const ProgressSink& progress) {
    GlobalInit();
    if (req.method != "GET" && req.method != "POST" && req.method != "HEAD")
        return Failure("Unsupported HTTP method: " + req.method);
    // A POST with neither is allowed and sends an empty form.
    if (req.method == "POST" && !req.form.empty() && !req.body.empty())
        return Failure("A POST carries either form fields or a raw body, not both");

    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) return Failure("Could not create an HTTP transfer");
    CURL* h = handle.get();

    HttpResponse response;
    Transfer t;
    t.handle = h;
    t.response = &response;
    t.shouldAbort = &shouldAbort;
    t.progress = &progress;

    HeaderList headers;
    for (const auto& [name, value] : req.headers) {
        if (!ValidHeader(name, value)) return Failure("Invalid HTTP header: " + name);
        if (!headers.Add(name + ": " + value)) return Failure("Out of memory building headers");
    }

    // Curl may fail without writing here, so it starts empty and the code below falls back to the
    // generic text for the error code.
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own protocol list; this one keeps a server from redirecting to another
    // scheme such as file.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Negative values become 0, which curl takes as no overall time limit.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, std::max(0L, req.timeoutMs));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::max(0L, req.connectTimeoutMs));
    // Worker threads must not receive the alarm signal curl would otherwise use for DNS time-outs.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);

    if (req.method == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (req.method == "POST") {
        // Without a Content-Type header curl labels POST data as a URL-encoded form, which suits
        // this case; a raw body can bring its own type.
        const bool isForm = req.body.empty();
        const std::string payload = isForm ? EncodeForm(req.form) : req.body;
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The size must be set before the copy so that curl takes the whole payload, even past a
        // NUL byte. Curl keeps its own copy, so payload may go out of scope.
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
    // Set only now, after the last header has been added.
    if (headers.get()) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    // A download goes to a side file that replaces the target only when complete, so a failure never leaves half a file.
    std::unique_ptr<std::FILE, FileCloser> file;
    const bool toFile = !req.downloadTo.empty() && req.method != "HEAD";
    const std::filesystem::path partPath = toFile ? PartPath(req.downloadTo) : std::filesystem::path();
    if (toFile) {
        std::error_code sizeError;
        // With no side file this reports an error and a meaningless size, so sizeError is checked
        // before the size is used; the download then starts from the beginning.
        const auto have = req.resume ? std::filesystem::file_size(partPath, sizeError) : 0;
        if (req.resume && !sizeError && have > 0) t.resumeFrom = static_cast<int64_t>(have);
        file.reset(std::fopen(partPath.c_str(), t.resumeFrom > 0 ? "ab" : "wb"));
        if (!file) return Failure("Cannot open file for writing: " + req.downloadTo.string());
        t.file = file.get();
        if (t.resumeFrom > 0) curl_easy_setopt(h, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(t.resumeFrom));
    }

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);

    // The callbacks' flags are tested first, as curl also returns a failure code in both cases.
    if (t.aborted) {
        response.error = "Request aborted";
    } else if (t.fileWriteFailed) {
        response.error = "Cannot write to file: " + req.downloadTo.string();
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    }

    if (file) {
        // Closing writes out buffered bytes and can fail, for instance on a full disk, so it is
        // checked before the rename. release() keeps the deleter from closing the file twice.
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
        // With resume set, a connection lost during a 206 answer keeps the side file, as does one
        // lost before any status came. A 404, a cancelled request or a write failure seen in
        // OnBody removes it, so the next attempt starts from zero.
        if ((!response.error.empty() || !IsSuccess(response.status)) && !keepForResume) std::filesystem::remove(partPath, ec);
    }
    return response;
}

}  // namespace VQX::Core
