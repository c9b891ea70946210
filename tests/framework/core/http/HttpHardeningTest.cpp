// Limits, TLS verification and redirect rules of every transfer, against real local servers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Settings.h"
#include "framework/core/http/HttpClient.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestHttpServer.h"

using namespace VQX::Core;

namespace {

// delayMs holds the answer back to imitate a stalled server; 0 answers at once.
TestHttpResponse Reply(int status, std::string body, int delayMs = 0) {
    TestHttpResponse r;
    r.status = status;
    r.body = std::move(body);
    r.delayMs = delayMs;
    return r;
}

TestHttpResponse RedirectTo(int status, const std::string& location) {
    TestHttpResponse r = Reply(status, "");
    r.headers = {{"Location", location}};
    return r;
}

// The purpose decides which size limit applies to the body, so tests that need the larger one pass
// Download.
HttpRequest Get(std::string url, HttpPurpose purpose = HttpPurpose::Api) {
    HttpRequest r;
    r.url = std::move(url);
    r.purpose = purpose;
    return r;
}

HttpRequest Post(std::string url) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    // A fixed body that the /kept route echoes as "coins=2500", which shows whether it survived a
    // redirect.
    r.form = {{"coins", "2500"}};
    return r;
}

class HttpHardeningTest : public ::testing::Test {
protected:
    // Settings are shared by the whole process. Clearing them on both sides keeps a limit or
    // certificate path from reaching the next test.
    void SetUp() override { engine::Settings::Clear(); }
    void TearDown() override { engine::Settings::Clear(); }

    // Through Send, which applies the settings as the app does, waiting without a time budget being tested.
    HttpResponse Fetch(HttpRequest req) {
        auto pending = client.Send(std::move(req));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!pending->IsDone() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // An ASSERT cannot be used in a function that returns a value, so a request that is still
        // running is recorded as a failure and the code goes on. The 30 seconds leave room for the
        // longest delay a route here uses, 8 seconds.
        EXPECT_TRUE(pending->IsDone());
        return pending->Response();
    }
    static double Since(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    }

    HttpClient client;
};

TEST_F(HttpHardeningTest, AStalledServerIsLeftByTheTotalOrTheLowSpeedLimit) {
    TestHttpServer server;
    server.Route("GET", "/stall", [](const TestHttpRequest&) { return Reply(200, "late", 8000); });
    struct Case {
        const char* name;
        double total, lowSpeedSeconds;
    };
    // Each row sets one limit to 1 second and the other to 60, so just the short one can end the
    // request. If neither worked, the answer would arrive after 8 seconds and the request would
    // succeed.
    const Case cases[] = {{"total limit", 1, 60}, {"low-speed limit", 60, 1}};
    for (const auto& c : cases) {
        // Both limits are set before Fetch because Send is where the settings are applied.
        engine::Settings::Set("http_timeout_seconds", c.total);
        engine::Settings::Set("http_low_speed_seconds", c.lowSpeedSeconds);
        const auto start = std::chrono::steady_clock::now();
        const HttpResponse r = Fetch(Get(server.Url("/stall")));
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_NE(r.error, "") << c.name;
        // Well before the server would have answered; the bound only tells the limit worked at all.
        EXPECT_LT(Since(start), 6.0) << c.name;
    }
}

TEST_F(HttpHardeningTest, BodiesAreCappedByPurpose) {
    TestHttpServer server;
    // 2 << 20 is 2097152 bytes, twice the default limit for an API answer.
    const std::string twoMiB(2 << 20, 'x');
    server.Route("GET", "/big", [&](const TestHttpRequest&) { return Reply(200, twoMiB); });
    parlor::testing::TempDir dir;

    const HttpResponse api = Fetch(Get(server.Url("/big")));
    EXPECT_FALSE(api.Ok()) << "1 MiB for an API answer by default";
    EXPECT_NE(api.error.find("larger than the limit"), std::string::npos) << api.error;
    // The transfer may be cut before or after some data was stored; either way no more than
    // 1048576 bytes may be kept.
    EXPECT_TRUE(api.body.empty() || api.body.size() <= (1u << 20));

    // The same address succeeds with no setting changed, so the purpose alone made the difference.
    const HttpResponse download = Fetch(Get(server.Url("/big"), HttpPurpose::Download));
    EXPECT_TRUE(download.Ok()) << download.error;
    EXPECT_EQ(download.body.size(), twoMiB.size());

    // Lowers the download limit to half the size of the body, so the request that just passed must
    // now fail.
    engine::Settings::Set("http_max_download_mib", 1);
    HttpRequest toFile = Get(server.Url("/big"), HttpPurpose::Download);
    toFile.downloadTo = dir.path() / "big.bin";
    const HttpResponse capped = Fetch(toFile);
    EXPECT_FALSE(capped.Ok());
    // A capped download must leave no target file, and no .part file that could be taken for a
    // usable one.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "big.bin"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "big.bin.part"));
}

TEST_F(HttpHardeningTest, TlsTrustsOnlyAVerifiedPeerForItsOwnName) {
    parlor::testing::TestCertificates certs;
    ASSERT_TRUE(certs.ok()) << certs.error();
    struct Case {
        const char* name;
        TestTlsIdentity identity;
        // When false, the test authority is not handed to the client and a correct certificate
        // must still be refused.
        bool trustTestCa;
        bool ok;
    };
    // The first row alone has both a trusted authority and a matching name. The self-signed row
    // shows that trusting the test authority does not extend to a certificate it did not sign.
    const Case cases[] = {
        {"trusted certificate for this host", certs.host(), true, true},
        {"certificate authority not trusted", certs.host(), false, false},
        {"certificate for another name", certs.otherHost(), true, false},
        {"self-signed certificate", certs.selfSigned(), true, false},
    };
    for (const auto& c : cases) {
        // The identity is fixed when a server is built, so each row needs its own.
        TestHttpServer server(c.identity);
        server.Route("GET", "/hello", [](const TestHttpRequest&) { return Reply(200, "secret"); });
        // Without this the second row would inherit the authority file set by the first and
        // wrongly succeed.
        engine::Settings::Clear();
        if (c.trustTestCa) engine::Settings::Set("http_ca_file", certs.caFile());
        const HttpResponse r = Fetch(Get(server.Url("/hello")));
        EXPECT_EQ(r.Ok(), c.ok) << c.name << ": " << r.error;
        // Checks the body as well as the result, so a refused peer cannot hand over its content
        // beside an error.
        EXPECT_EQ(r.body == "secret", c.ok) << c.name;
    }
}

TEST_F(HttpHardeningTest, RedirectsThatDowngradeOrCarryAPostElsewhereAreRefused) {
    parlor::testing::TestCertificates certs;
    ASSERT_TRUE(certs.ok()) << certs.error();
    // With the authority trusted, the https cases turn on the redirect rule and not on a
    // certificate failure.
    engine::Settings::Set("http_ca_file", certs.caFile());
    TestHttpServer secure(certs.host());
    TestHttpServer plain;
    TestHttpServer elsewhere;
    plain.Route("GET", "/landing", [](const TestHttpRequest&) { return Reply(200, "in clear"); });
    // /take answers both methods, so a redirect that was wrongly followed would succeed with
    // "taken" instead of hiding behind a 404.
    elsewhere.Route("POST", "/take", [](const TestHttpRequest&) { return Reply(200, "taken"); });
    elsewhere.Route("GET", "/take", [](const TestHttpRequest&) { return Reply(200, "taken"); });
    // The target address is built when the request arrives, from the servers captured by
    // reference, which outlive all requests of this test.
    secure.Route("GET", "/down", [&](const TestHttpRequest&) { return RedirectTo(302, plain.Url("/landing")); });
    secure.Route("GET", "/same", [&](const TestHttpRequest&) { return RedirectTo(301, "/here"); });
    secure.Route("GET", "/here", [](const TestHttpRequest&) { return Reply(200, "still secure"); });
    // A 307 keeps the method and body, while after a 302 clients commonly turn a POST into a GET.
    // Both are covered because neither may leave for another host.
    plain.Route("POST", "/away307", [&](const TestHttpRequest&) { return RedirectTo(307, elsewhere.Url("/take")); });
    plain.Route("POST", "/away302", [&](const TestHttpRequest&) { return RedirectTo(302, elsewhere.Url("/take")); });
    // Within the same host the POST is repeated with its form, so /kept must receive the body a
    // second time.
    plain.Route("POST", "/near", [](const TestHttpRequest&) { return RedirectTo(307, "/kept"); });
    plain.Route("POST", "/kept", [](const TestHttpRequest& q) { return Reply(200, "kept " + q.body); });
    plain.Route("GET", "/get-away", [&](const TestHttpRequest&) { return RedirectTo(302, elsewhere.Url("/take")); });

    struct Case {
        const char* name;
        HttpRequest req;
        std::string body;   // expected body when followed; empty: refused
    };
    const Case cases[] = {
        {"https to http", Get(secure.Url("/down")), ""},
        {"https to https on the same host", Get(secure.Url("/same")), "still secure"},
        {"POST kept by 307 to another host", Post(plain.Url("/away307")), ""},
        {"POST turned GET by 302 to another host", Post(plain.Url("/away302")), ""},
        {"POST to the same host", Post(plain.Url("/near")), "kept coins=2500"},
        {"GET to another host", Get(plain.Url("/get-away")), "taken"},
    };
    for (const auto& c : cases) {
        const HttpResponse r = Fetch(c.req);
        if (c.body.empty()) {
            EXPECT_FALSE(r.Ok()) << c.name;
            // The wording tells a refused redirect from another failure, such as a lost
            // connection.
            EXPECT_NE(r.error.find("Refused a redirect"), std::string::npos) << c.name << ": " << r.error;
        } else {
            EXPECT_TRUE(r.Ok()) << c.name << ": " << r.error;
            EXPECT_EQ(r.body, c.body) << c.name;
        }
    }
    // Nothing refused reached its target: the plain server saw only its own POSTs, elsewhere only the GET.
    for (const auto& q : plain.Requests()) EXPECT_NE(q.path, "/landing");
    // The single request comes from the last case, a GET that may go to another host.
    ASSERT_EQ(elsewhere.Requests().size(), 1u);
    EXPECT_EQ(elsewhere.Requests()[0].method, "GET");
}

}  // namespace
