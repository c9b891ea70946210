/*
 * Runs an HttpClient against a local TestHttpServer and checks both what reached the server and
 * what came back. A request goes out through Send, which returns a pending handle that the test
 * polls with WaitFor, or through SendBlocking, which returns the response itself. A callback given
 * to Send may run on another thread, so what it captured is read once IsDone is true. The fixture
 * builds a new server and client for each test, so the counts from server.Requests() start at
 * zero.
 */
#include "framework/core/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/TestHttpServer.h"
#include "tests/support/TestFiles.h"

using namespace VQX::Core;

namespace {

// Waits without a time budget being part of what is tested; the deadline only stops a hung test.
template <typename Pred>
bool WaitFor(Pred pred) {
    // A steady clock is not moved by changes to the system time. When the 20 seconds pass the
    // result is false, and callers wrap the call in ASSERT_TRUE so that a test stops before it
    // reads a response that has not arrived.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the deadline, so one that already holds returns at once
    // without sleeping. It runs on the test's thread, and a predicate that reads shared data has
    // to take its own lock.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

TestHttpResponse Reply(int status, std::string body) {
    TestHttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// Leaves the method at its default, which the GET routes answer; tests for other methods overwrite
// it.
HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Declared before the client, so it is destroyed after it and is still listening while the
    // client winds down.
    TestHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetReturnsStatusBodyAndLowerCaseHeaders) {
    server.Route("GET", "/hello", [](const TestHttpRequest&) {
        TestHttpResponse r;
        r.status = 201;
        r.body = "hi there";
        r.headers = {{"X-Answer", "42"}};
        return r;
    });
    // The space and the ampersand in the value must be escaped: "a b&c" becomes a%20b%26c. A bare
    // ampersand would start a second parameter on the server.
    HttpRequest req = Get(HttpClient::AddQuery(server.Url("/hello"), "env", "a b&c"));
    req.headers = {{"X-Token", "t1"}};
    // An optional tells a callback that did not run from one that ran with an empty response.
    std::optional<HttpResponse> seen;
    auto pending = client.Send(req, [&](const HttpResponse& r) { seen = r; });
    ASSERT_TRUE(WaitFor([&] { return pending->IsDone(); }));

    ASSERT_TRUE(seen.has_value()) << "the callback runs before done flips";
    const HttpResponse& r = pending->Response();
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, "hi there");
    // The route sent X-Answer, but the lookup uses lower case, because the client folds header
    // names. at() throws on a missing key, which also fails the test.
    EXPECT_EQ(r.headers.at("x-answer"), "42");
    // The route sets no content type, so this value comes from the test server's defaults.
    EXPECT_EQ(r.headers.at("content-type"), "text/plain");
    EXPECT_EQ(seen->body, "hi there");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query, "env=a%20b%26c");
    EXPECT_EQ(requests[0].headers.at("x-token"), "t1");
}

TEST_F(HttpClientTest, PostSendsEncodedFormOrRawBody) {
    server.Route("POST", "/submit", [](const TestHttpRequest& q) { return Reply(200, "got " + q.body); });

    HttpRequest form = Get(server.Url("/submit"));
    form.method = "POST";
    // Each field is an encoding edge case: ë is the two UTF-8 bytes C3 AB, spaces become %20
    // rather than a plus sign, the equals sign inside a value becomes %3D, and an empty value
    // still sends its name as "empty=". The fields must also keep this order, which is not
    // alphabetical.
    form.form = {{"name", "Zoë & co"}, {"score", "10=ten"}, {"empty", ""}};
    HttpResponse r = client.SendBlocking(form);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.body, "got name=Zo%C3%AB%20%26%20co&score=10%3Dten&empty=");

    HttpRequest raw = Get(server.Url("/submit"));
    raw.method = "POST";
    // Quotes and line breaks would be changed by form encoding, so comparing the received body
    // with this text shows that a raw body is sent byte for byte.
    raw.body = "{\"e\":1}\n{\"e\":2}\n";
    raw.contentType = "application/x-ndjson";
    r = client.SendBlocking(raw);
    ASSERT_TRUE(r.Ok()) << r.error;

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[1].body, raw.body);
    EXPECT_EQ(requests[1].headers.at("content-type"), "application/x-ndjson");
}

TEST_F(HttpClientTest, HeadGivesHeadersWithoutBody) {
    // The route is registered for GET, and the server answers HEAD from it too. The length header
    // then announces 1234 bytes that are not sent, and the client must not wait for them.
    server.Route("GET", "/file", [](const TestHttpRequest&) { return Reply(200, std::string(1234, 'x')); });
    HttpRequest req = Get(server.Url("/file"));
    req.method = "HEAD";
    const HttpResponse r = client.SendBlocking(req);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.headers.at("content-length"), "1234");
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");
}

TEST_F(HttpClientTest, FollowsRedirectsUpToFive) {
    // /hop/N redirects to /hop/N-1; /hop/0 answers.
    for (int n = 0; n <= 6; ++n) {
        // n is captured by value, since the handler runs after the loop variable is gone.
        server.Route("GET", "/hop/" + std::to_string(n), [n](const TestHttpRequest&) {
            if (n == 0) return Reply(200, "arrived");
            TestHttpResponse r = Reply(302, "");
            // The location is a bare path, so the client has to resolve it against the address it
            // just asked.
            r.headers = {{"Location", "/hop/" + std::to_string(n - 1)}};
            return r;
        });
    }
    // Five redirects, 5 to 4 down to 1 to 0, are exactly the limit; starting at 6 needs a sixth
    // and fails.
    HttpResponse r = client.SendBlocking(Get(server.Url("/hop/5")));
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.body, "arrived");

    r = client.SendBlocking(Get(server.Url("/hop/6")));
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.error.find("redirect"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, FailuresAreNotOkAndExplainThemselves) {
    int refusedPort = 0;
    {
        TestHttpServer gone;
        // The server stops at the end of this block, which leaves a port number that was just in
        // use and now has no listener.
        refusedPort = gone.Port();
    }
    struct Case {
        const char* name;
        HttpRequest req;
        long status;       // expected status
        bool errorText;    // a transport error text is expected
    };
    HttpRequest bad = Get(server.Url("/x"));
    bad.method = "PUT";
    HttpRequest injected = Get(server.Url("/x"));
    // The line break inside the value would end the header and turn X-Evil into a header of its
    // own on the wire.
    injected.headers = {{"X-A", "1\r\nX-Evil: 2"}};
    HttpRequest both = Get(server.Url("/x"));
    both.method = "POST";
    both.form = {{"a", "1"}};
    both.body = "raw";
    // A 404 is a complete exchange, so it has a status and no error text. The other cases end
    // without an answer, so their status stays 0 and the error explains why.
    const std::vector<Case> cases = {
        {"unknown route", Get(server.Url("/missing")), 404, false},
        {"connection refused", Get("http://127.0.0.1:" + std::to_string(refusedPort) + "/"), 0, true},
        {"file protocol", Get("file:///etc/passwd"), 0, true},
        {"unsupported method", bad, 0, true},
        {"header injection", injected, 0, true},
        {"form and body together", both, 0, true},
    };
    for (const auto& c : cases) {
        const HttpResponse r = client.SendBlocking(c.req);
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(!r.error.empty(), c.errorText) << c.name << ": " << r.error;
        if (c.status == 404) {
            EXPECT_EQ(r.body, "not found");
        }
    }
    // None of the refused requests reached the server.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, TimeoutEndsTheRequestWithAnError) {
    server.Route("GET", "/slow", [](const TestHttpRequest&) {
        TestHttpResponse r = Reply(200, "late");
        r.delayMs = 5000;
        return r;
    });
    HttpRequest req = Get(server.Url("/slow"));
    // Far below the 5000 ms the route waits, so the late answer cannot arrive first.
    req.timeoutMs = 200;
    auto pending = client.Send(req);
    ASSERT_TRUE(WaitFor([&] { return pending->IsDone(); }));
    EXPECT_FALSE(pending->Response().Ok());
    EXPECT_NE(pending->Response().error.find("timed out"), std::string::npos) << pending->Response().error;
}

TEST_F(HttpClientTest, CallbackRunsOnlyWhenThePosterQueueIsDrained) {
    std::mutex m;
    std::vector<std::function<void()>> queue;
    // Set before Send, so this request's completion goes to the queue. The poster may be called
    // from a worker thread, hence the mutex.
    client.SetPoster([&](std::function<void()> fn) {
        std::lock_guard lock(m);
        queue.push_back(std::move(fn));
    });
    server.Route("GET", "/a", [](const TestHttpRequest&) { return Reply(200, "A"); });

    const std::thread::id mainThread = std::this_thread::get_id();
    std::string got;
    std::thread::id ranOn;
    auto pending = client.Send(Get(server.Url("/a")), [&](const HttpResponse& r) {
        got = r.body;
        ranOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(m);
        return !queue.empty();
    }));
    // The answer is already in, yet the request is not done: the done state changes in the queued
    // function, together with the callback.
    EXPECT_FALSE(pending->IsDone());
    EXPECT_TRUE(got.empty());

    std::vector<std::function<void()>> drained;
    {
        std::lock_guard lock(m);
        // The functions are taken out under the lock and run outside it. If one of them posted
        // again while m was held, the thread would block on itself.
        drained.swap(queue);
    }
    for (auto& fn : drained) fn();
    EXPECT_TRUE(pending->IsDone());
    EXPECT_EQ(got, "A");
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(HttpClientTest, DownloadStreamsToFileWithProgress) {
    parlor::testing::TempDir tmp;
    const auto& dir = tmp.path();
    std::string payload(300 * 1024, '\0');
    // The pattern repeats every 251 bytes, which does not line up with power-of-two buffers, so a
    // lost, doubled or swapped chunk changes the content. It also holds zero bytes and values
    // above 127.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 31 % 251);
    server.Route("GET", "/blob", [&](const TestHttpRequest&) { return Reply(200, payload); });

    std::mutex m;
    std::vector<std::pair<int64_t, int64_t>> progress;
    HttpRequest req = Get(server.Url("/blob"));
    req.downloadTo = dir / "blob.bin";
    req.onProgress = [&](int64_t now, int64_t total) {
        std::lock_guard lock(m);
        progress.emplace_back(now, total);
    };
    auto pending = client.Send(req);
    ASSERT_TRUE(WaitFor([&] { return pending->IsDone(); }));
    ASSERT_TRUE(pending->Response().Ok()) << pending->Response().error;
    EXPECT_TRUE(pending->Response().body.empty());
    EXPECT_EQ(pending->Progress(), 1.0f);

    std::ifstream in(req.downloadTo, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // Compared inside EXPECT_TRUE so that a mismatch does not print 300 KiB twice.
    EXPECT_TRUE(content.str() == payload) << "file differs from the served body";
    {
        std::lock_guard lock(m);
        ASSERT_FALSE(progress.empty());
        const auto size = static_cast<int64_t>(payload.size());
        // The last report must be complete, 307200 of 307200; earlier ones may repeat a value but
        // not go back.
        EXPECT_EQ(progress.back().first, size);
        EXPECT_EQ(progress.back().second, size);
        for (size_t i = 1; i < progress.size(); ++i) EXPECT_LE(progress[i - 1].first, progress[i].first);
    }

    // A failed download leaves neither the target nor a partial file behind, and the error page stays readable.
    HttpRequest missing = Get(server.Url("/nothing"));
    missing.downloadTo = dir / "missing.bin";
    const HttpResponse r = client.SendBlocking(missing);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "not found");
    EXPECT_FALSE(std::filesystem::exists(missing.downloadTo));
    // Counting entries finds a leftover under any name; the one allowed is blob.bin from the first
    // download.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}

TEST_F(HttpClientTest, CancelAndShutdownEndRequestsWithoutCallbacks) {
    server.Route("GET", "/slow", [](const TestHttpRequest&) {
        TestHttpResponse r = Reply(200, "late");
        r.delayMs = 10000;
        return r;
    });
    // Atomic because a callback could run on a worker while the test's thread reads the count.
    std::atomic<int> callbacks{0};
    const auto count = [&](const HttpResponse&) { ++callbacks; };

    auto cancelled = client.Send(Get(server.Url("/slow")), count);
    // Waiting until the server has the request makes sure Cancel meets a running transfer and not
    // a queued one.
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 1; }));
    cancelled->Cancel();
    ASSERT_TRUE(WaitFor([&] { return cancelled->IsDone(); }));
    EXPECT_EQ(cancelled->Response().error, "Request aborted");

    // Two in flight on the two workers and one queued behind them.
    std::vector<std::shared_ptr<PendingRequest>> pending;
    for (int i = 0; i < 3; ++i) pending.push_back(client.Send(Get(server.Url("/slow")), count));
    // Three is the cancelled request plus the two now running; the last one sent has not reached
    // the server.
    ASSERT_TRUE(WaitFor([&] { return server.Requests().size() == 3; }));
    // The results are read right afterwards without WaitFor, so Shutdown must finish the running
    // and the queued requests before it returns.
    client.Shutdown();
    for (const auto& p : pending) {
        EXPECT_TRUE(p->IsDone());
        EXPECT_FALSE(p->Response().Ok());
    }
    EXPECT_EQ(callbacks.load(), 0);

    // After Shutdown, Send still returns a handle, already done and carrying an error.
    auto late = client.Send(Get(server.Url("/slow")), count);
    EXPECT_TRUE(late->IsDone());
    EXPECT_FALSE(late->Response().error.empty());
    EXPECT_EQ(callbacks.load(), 0);
}

}  // namespace
