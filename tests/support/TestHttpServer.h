#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

struct TestHttpRequest {
    std::string method;
    std::string path;
    std::string query;                          // raw, without the '?'
    std::map<std::string, std::string> headers; // lower-case names
    std::string body;
};

struct TestHttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    int delayMs = 0; // wait before answering, to let a client time out
    long long announcedLength = -1; // Content-Length to announce instead of the body's, to cut a transfer short
    std::vector<std::pair<std::string, std::string>> headers; // extra headers, e.g. Location
};

// A small real HTTP/1.1 server on 127.0.0.1 with an ephemeral port; it closes the connection after each response.
class TestHttpServer {
public:
    using Handler = std::function<TestHttpResponse(const TestHttpRequest&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;
    // A HEAD without its own route is answered by the GET route, without the body. Unknown routes give 404.
    void Route(std::string method, std::string path, Handler handler);
    // Every request received so far, in arrival order.
    std::vector<TestHttpRequest> Requests() const;

private:
    void AcceptLoop();
    void Serve(int fd);
    bool ReadRequest(int fd, TestHttpRequest& out);
    bool WaitReadable(int fd);
    Handler FindHandler(const std::string& method, const std::string& path) const;

    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    std::condition_variable stopCv_;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<TestHttpRequest> requests_;
    std::vector<std::thread> connections_;
};
