/*
 * Answers HTTP requests on loopback from handlers kept by method and path. The constructor binds,
 * listens and starts the accept thread, which gives each connection a thread of its own; there one
 * request is read, recorded and answered before the socket closes. Routes, recorded requests and
 * the list of connection threads are shared between threads and guarded by mutex_. Shutdown wakes
 * blocked polls through a pipe and delayed answers through a condition variable, so that the
 * threads can be joined before the listening socket and the pipe are closed.
 */
#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 64 * 1024 * 1024;
// Limits each single wait for data, not the whole request, because WaitReadable starts the count
// anew every time.
constexpr int kIdleTimeoutMs = 10000;

std::string Lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 may be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

bool SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // send may accept only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

TestHttpServer::TestHttpServer() {
    if (::pipe(wakePipe_) != 0) throw std::runtime_error("TestHttpServer: pipe failed");
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("TestHttpServer: socket failed");
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname reads the choice back in network byte
    // order.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0)
        throw std::runtime_error(std::string("TestHttpServer: bind/listen failed: ") + std::strerror(errno));
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Starts last, because AcceptLoop uses listenFd_ and the wake pipe at once.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    stopping_.store(true);
    {
        // stopping_ is already set here. A Serve thread that read it as false did so under this
        // lock and is waiting by the time we get it, so the notification can't be lost.
        std::lock_guard lock(mutex_);
        stopCv_.notify_all();
    }
    // One byte leaves the pipe readable for good, which wakes every poll below.
    const char byte = 1;
    [[maybe_unused]] const ssize_t w = ::write(wakePipe_[1], &byte, 1);
    // Joined before the connection threads, since only the accept loop adds to connections_.
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        // The threads are moved out and joined without the lock, because Serve takes mutex_ itself
        // and joining under it would deadlock.
        connections.swap(connections_);
    }
    for (auto& t : connections) t.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

std::string TestHttpServer::Url(std::string_view path) const {
    std::string url = "http://127.0.0.1:" + std::to_string(port_);
    if (path.empty() || path.front() != '/') url += '/';
    url += path;
    return url;
}

void TestHttpServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    // Registering the same method and path again replaces the earlier handler.
    routes_[{std::move(method), std::move(path)}] = std::move(handler);
}

std::vector<TestHttpRequest> TestHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

TestHttpServer::Handler TestHttpServer::FindHandler(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = routes_.find({method, path});
    if (it == routes_.end() && method == "HEAD") it = routes_.find({"GET", path});
    // Returns a copy, so the handler runs without mutex_ held and may itself call Route or
    // Requests. An empty handler means 404 to Serve.
    return it == routes_.end() ? Handler{} : it->second;
}

void TestHttpServer::AcceptLoop() {
    while (!stopping_.load()) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The pipe is checked before the listener, so a connection arriving during shutdown is not
        // accepted.
        if (fds[1].revents || stopping_.load()) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
}

bool TestHttpServer::WaitReadable(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
    const int n = ::poll(fds, 2, kIdleTimeoutMs);
    // False on timeout, on a poll error and on shutdown alike. A hang-up counts as readable so
    // that recv can deliver what is left or report the end.
    return n > 0 && !fds[1].revents && (fds[0].revents & (POLLIN | POLLHUP));
}

bool TestHttpServer::ReadRequest(int fd, TestHttpRequest& out) {
    std::string data;
    size_t headerEnd = std::string::npos;
    char buf[16384];
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        // The size is checked before each read, so the data may pass the limit by up to one
        // buffer.
        if (data.size() > kMaxHeaderBytes || !WaitReadable(fd)) return false;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        data.append(buf, static_cast<size_t>(n));
    }

    std::string_view head(data.data(), headerEnd);
    const auto lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto sp1 = requestLine.find(' ');
    // The target lies between the first and the last space: "GET /a?b=1 HTTP/1.1" gives path /a
    // and query b=1. A line with a single space is refused, because both searches find the same
    // one.
    const auto sp2 = requestLine.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1) return false;
    out.method = std::string(requestLine.substr(0, sp1));
    const std::string target(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    const auto q = target.find('?');
    out.path = target.substr(0, q);
    out.query = q == std::string::npos ? "" : target.substr(q + 1);

    std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
    while (!rest.empty()) {
        const auto end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // A header that is repeated keeps its last value.
        out.headers[Lower(std::string(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
    if (out.headers.count("transfer-encoding")) return false; // chunked uploads are not needed by any client here

    size_t length = 0;
    if (auto it = out.headers.find("content-length"); it != out.headers.end()) {
        const auto& v = it->second;
        const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), length);
        // The number must fill the whole value, so "12x" and an empty value are both refused.
        if (ec != std::errc() || ptr != v.data() + v.size() || length > kMaxBodyBytes) return false;
    }
    if (auto it = out.headers.find("expect"); it != out.headers.end() && Lower(it->second) == "100-continue")
        SendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n");

    // The reads above may already have taken part of the body. With a length of 10 and 4 bytes
    // here, the loop waits for 6 more; the resize then cuts off anything beyond the length.
    out.body = data.substr(headerEnd + 4);
    while (out.body.size() < length) {
        if (!WaitReadable(fd)) return false;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return false;
        out.body.append(buf, static_cast<size_t>(n));
    }
    out.body.resize(length);
    return true;
}

void TestHttpServer::Serve(int fd) {
    TestHttpRequest request;
    TestHttpResponse response;
    if (!ReadRequest(fd, request)) {
        response.status = 400;
        response.body = "bad request";
    } else {
        {
            std::lock_guard lock(mutex_);
            // Recorded before the handler and any delay, so a test can see a request whose answer
            // is still pending. Requests that fail to parse are not recorded.
            requests_.push_back(request);
        }
        if (Handler handler = FindHandler(request.method, request.path)) {
            try {
                response = handler(request);
            } catch (const std::exception& e) {
                response = TestHttpResponse();
                response.status = 500;
                response.body = e.what();
            }
        } else {
            response.status = 404;
            response.body = "not found";
        }
    }
    if (response.delayMs > 0) {
        std::unique_lock lock(mutex_);
        // The wait releases mutex_, so other connections go on during the delay, and shutdown ends
        // it early.
        stopCv_.wait_for(lock, std::chrono::milliseconds(response.delayMs), [this] { return stopping_.load(); });
    }
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    // Announcing 100 for a body of 5 bytes makes the client see the connection close 95 bytes
    // short.
    const auto length = response.announcedLength >= 0 ? static_cast<size_t>(response.announcedLength) : response.body.size();
    out += "Content-Length: " + std::to_string(length) + "\r\n";
    for (const auto& [name, value] : response.headers) out += name + ": " + value + "\r\n";
    out += "Connection: close\r\n\r\n";
    // HEAD still gets the Content-Length the body would have had.
    if (request.method != "HEAD") out += response.body;
    if (!stopping_.load()) SendAll(fd, out);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}
