#include "framework/remote/content/RemoteContent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <fstream>
#include <map>
#include <mutex>

#include "framework/core/VQXManager.h"
#include "framework/remote/content/ContentGroupHandle.h"
#include "framework/remote/content/ContentSystem.h"
#include "framework/remote/content/Sha256.h"
#include "tests/framework/core/FrameworkTestEnv.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestHttpServer.h"

namespace {
using VQX::Core::VQXManager;
using VQX::RemoteContent::ContentGroupHandle;
using VQX::RemoteContent::RemoteContent;
using VQX::RemoteContent::RemoteFileData;
using State = ContentGroupHandle::State;
namespace fs = std::filesystem;

// The same size and seed give the same bytes, so content can be rebuilt for comparison. Seed 1
// starts 7, 138, 18, the last from (262 + 7) % 251; another small seed shifts the whole sequence,
// giving equal length but a different hash.
std::string Bytes(size_t n, int seed) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + seed * 7) % 251);
    return s;
}

// A content server: the catalogue and the files of group "G" under the build's content location.
class ContentTest : public VQX::Core::Testing::FrameworkTest {
protected:
    // Starts with one file that is both served and shipped and one that is served alone, so by
    // default just big.bin needs fetching. The framework is not started here, which leaves each
    // test free to change files or take a handle first.
    void SetUp() override {
        FrameworkTest::SetUp();
        VQX::Core::CoreConfig::RegisterKind();
        RemoteContent::RegisterKind();
        Serve("g/shipped.json", "{\"shipped\": true}");
        Serve("g/big.bin", Bytes(200 * 1024, 1));
        Ship("g/shipped.json", "{\"shipped\": true}");
        // The text is built per request, so a later Serve call shows up in the next catalogue that
        // is fetched.
        server.Route("GET", Location() + "/catalog.json", [this](const TestHttpRequest&) {
            TestHttpResponse r;
            r.body = CatalogText();
            return r;
        });
    }

    std::string Location() const { return RemoteContent::GameDataLocation(); }

    // What the server offers at a path; the catalogue lists it with `listed` (its true bytes by default).
    void Serve(const std::string& path, std::string bytes, std::string listed = {}) {
        std::lock_guard lock(m);
        // An empty listed value stands for "same as the bytes" and is resolved when the catalogue
        // is built.
        files[path] = {std::move(bytes), listed.empty() ? std::string() : std::move(listed)};
        server.Route("GET", Location() + "/" + path, [this, path](const TestHttpRequest& req) {
            std::lock_guard lock(m);
            // The handler runs with the mutex held, and the mutex is not recursive, so a handler
            // must not call Serve or CatalogText. It answers for every served file, but not for
            // the catalogue.
            if (handler) return handler(req, files[path].bytes);
            TestHttpResponse r;
            r.body = files[path].bytes;
            return r;
        });
    }
    void Ship(const std::string& path, const std::string& bytes) {
        // An output stream does not create directories, so the parents have to exist before the
        // file is opened.
        fs::create_directories((assets() / path).parent_path());
        std::ofstream(assets() / path, std::ios::binary) << bytes;
    }
    fs::path assets() const { return dir_ / "assets"; }
    fs::path cache() const { return dir_ / "content"; }

    static std::string Hash(const std::string& bytes) {
        parlor::testing::TempDir tmp;
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before FileSha256 opens the file by its path.
        std::ofstream(tmp.path() / "f", std::ios::binary) << bytes;
        std::string hex;
        VQX::RemoteContent::FileSha256(tmp.path() / "f", hex);
        return hex;
    }
    std::string CatalogText() {
        // Takes the lock itself, so callers must not already hold it.
        std::lock_guard lock(m);
        nlohmann::json list = nlohmann::json::array();
        for (auto& [path, f] : files) {
            const std::string& listed = f.listed.empty() ? f.bytes : f.listed;
            // Size and hash both come from the listed bytes, so the entry is consistent in itself
            // even when the server sends something else.
            list.push_back({{"path", path}, {"size", listed.size()}, {"sha256", Hash(listed)}});
        }
        return nlohmann::json{{"groups", {{"G", {{"files", list}}}}}}.dump();
    }

    // Starts the framework with the remote-content module pointed at this server (or at nothing).
    void StartModule(bool withServer = true) {
        // Settings, group file and data path are all put in place before Instance() is called, so
        // the modules find them when they start.
        UseModules(R"([{"kind": "CoreConfig"}, {"kind": "RemoteContent", "settings": {"loadPath": ")" +
                   (withServer ? server.Url("") : std::string()) + R"("}}])");
        std::ofstream(assets() / "config" / "content_groups.json") << R"({"G": ["g"]})";
        // cache() points at the content folder below this path, which is where the tests look for
        // downloads.
        engine::Application::persistentDataPath = dir_.string();
        VQXManager::Instance();
    }
    bool StepUntil(const std::function<bool()>& done) { return parlor::testing::StepUntil(done, 20); }
    bool Logged(const std::string& text) {
        // The whole line has to match, so a size in the expected text is checked to the last
        // digit.
        for (auto& l : LogTexts())
            if (l == text) return true;
        return false;
    }

    struct Offered {
        std::string bytes;
        std::string listed;
    };
    TestHttpServer server;
    std::mutex m;
    std::map<std::string, Offered> files;
    // When set, replaces the normal answer for served files. Tests assign it without the lock, so
    // it belongs before StartModule, when no requests are coming in yet.
    std::function<TestHttpResponse(const TestHttpRequest&, const std::string&)> handler;
};

TEST_F(ContentTest, AHandleMadeBeforeTheModuleStartsIsExaminedThenDownloadedWithProgress) {
    ContentGroupHandle* g = ContentGroupHandle::Get("G");
    EXPECT_EQ(g->state, State::Empty);
    EXPECT_EQ(ContentGroupHandle::Get("G"), g);  // one handle per key
    StartModule();
    ASSERT_TRUE(StepUntil([&] { return g->state != State::Empty; }));
    // The shipped file is not counted: only the big one is still to fetch.
    EXPECT_EQ(g->state, State::Initialized);
    EXPECT_EQ(g->downloadProgress, 0);
    EXPECT_TRUE(Logged("ContentGroupHandle Download size (G) : " + std::to_string(200 * 1024)));

    std::vector<float> seen;
    g->Download();
    ASSERT_TRUE(StepUntil([&] {
        seen.push_back(g->downloadProgress);
        return g->state != State::Downloading;
    }));
    EXPECT_EQ(g->state, State::Downloaded);
    EXPECT_EQ(g->downloadProgress, 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(parlor::testing::ReadFile(cache() / "g/big.bin"), files["g/big.bin"].bytes);
    for (auto& r : server.Requests()) EXPECT_EQ(r.path.find("shipped.json"), std::string::npos) << "a shipped file is never fetched";
    // ...but it joins the cache, so the group is read from one folder that has all of it.
    EXPECT_EQ(parlor::testing::ReadFile(cache() / "g/shipped.json"), "{\"shipped\": true}");
    EXPECT_EQ(VQX::RemoteContent::ContentSystem::Shared().GroupRoot("G"), cache());

    // A later examination finds nothing left to fetch.
    VQXManager::Instance()->StartCoroutine(g->Initialize());
    ASSERT_TRUE(StepUntil([&] { return Logged("ContentGroupHandle Download size (G) : 0"); }));
    EXPECT_EQ(g->state, State::Downloaded);
}

TEST_F(ContentTest, ACorruptDownloadIsNeverUsedAndTheLastGoodCopyStays) {
    const std::string good = Bytes(5000, 2);
    fs::create_directories(cache() / "g");
    // Puts an older copy straight into the download folder, as if an earlier run had fetched it.
    std::ofstream(cache() / "g/big.bin", std::ios::binary) << good;
    // The catalogue now lists a new version, but the server's bytes do not match it.
    Serve("g/big.bin", Bytes(6000, 3), Bytes(6000, 4));
    StartModule();
    ContentGroupHandle* g = ContentGroupHandle::Get("G");
    ASSERT_TRUE(StepUntil([&] { return RemoteContent::IsInitialized(); }));
    g->Download();
    ASSERT_TRUE(StepUntil([&] { return g->state != State::Downloading; }));
    // The failed download falls back to Initialized, not to Empty.
    EXPECT_EQ(g->state, State::Initialized);
    EXPECT_EQ(parlor::testing::ReadFile(cache() / "g/big.bin"), good);
    EXPECT_FALSE(fs::exists(cache() / "g/big.bin.download"));
    // The old copy stays on disk, yet Resolve does not offer it.
    EXPECT_EQ(VQX::RemoteContent::ContentSystem::Shared().Resolve("g/big.bin"), std::nullopt);
}

TEST_F(ContentTest, ATransferCutShortResumesWhereItStopped) {
    const std::string whole = files["g/big.bin"].bytes;
    std::atomic<int> calls{0};
    std::string rangeAsked;
    handler = [&](const TestHttpRequest& req, const std::string& bytes) {
        TestHttpResponse r;
        // The first request gets 70000 of 204800 bytes under the full announced length, so the
        // client can tell that the body is incomplete. The next one gets the remaining 134800
        // bytes.
        if (calls++ == 0) {
            r.body = bytes.substr(0, 70000);  // the connection ends before the announced length
            r.announcedLength = static_cast<long long>(bytes.size());
            return r;
        }
        // A missing header becomes an empty string, so the comparison at the end fails with a
        // readable message where at() would throw.
        rangeAsked = req.headers.count("range") ? req.headers.at("range") : "";
        r.status = 206;
        r.body = bytes.substr(70000);
        // The end of the range is inclusive: for 204800 bytes the header reads bytes
        // 70000-204799/204800.
        r.headers = {{"Content-Range", "bytes 70000-" + std::to_string(bytes.size() - 1) + "/" + std::to_string(bytes.size())}};
        return r;
    };
    StartModule();
    ContentGroupHandle* g = ContentGroupHandle::Get("G");
    ASSERT_TRUE(StepUntil([&] { return g->state == State::Initialized; }));
    g->Download();
    ASSERT_TRUE(StepUntil([&] { return g->state != State::Downloading; }));
    EXPECT_EQ(g->state, State::Initialized);
    // The partial bytes must not appear under the final name, where they could pass for a finished
    // file.
    EXPECT_FALSE(fs::exists(cache() / "g/big.bin"));
    g->Download();
    ASSERT_TRUE(StepUntil([&] { return g->state != State::Downloading; }));
    EXPECT_EQ(g->state, State::Downloaded);
    EXPECT_EQ(rangeAsked, "bytes=70000-");
    // Comparing the whole file shows that the two pieces were joined without a gap or an overlap.
    EXPECT_EQ(parlor::testing::ReadFile(cache() / "g/big.bin"), whole);
}

TEST_F(ContentTest, OfflineTheDownloadWaitsAndThenProceeds) {
    StartModule();
    ContentGroupHandle* g = ContentGroupHandle::Get("G");
    ASSERT_TRUE(StepUntil([&] { return g->state == State::Initialized; }));
    // Goes offline after the examination has finished, so the download is the one step that has to
    // wait.
    engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    g->Download();
    Frames(60);
    // Being offline counts as waiting, not as failure: the handle stays in Downloading and needs
    // no second Download() call.
    EXPECT_EQ(g->state, State::Downloading);
    EXPECT_EQ(g->downloadProgress, 0);
    engine::Application::internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    ASSERT_TRUE(StepUntil([&] { return g->state != State::Downloading; }));
    EXPECT_EQ(g->state, State::Downloaded);
}

TEST_F(ContentTest, AFailedSizeCheckIsLoggedAndLeavesTheHandleEmpty) {
    StartModule();
    ContentGroupHandle* missing = ContentGroupHandle::Get("Missing");
    ASSERT_TRUE(StepUntil([&] { return Logged("ContentGroupHandle Error (Missing) : no content group Missing"); }));
    EXPECT_EQ(missing->state, State::Empty);
}

TEST_F(ContentTest, WithoutAContentAddressEveryShippedGroupIsAlreadyDownloaded) {
    // With big.bin shipped as well, both files of the group are on disk and none is left to fetch.
    Ship("g/big.bin", files["g/big.bin"].bytes);
    StartModule(false);
    ContentGroupHandle* g = ContentGroupHandle::Get("G");
    ASSERT_TRUE(StepUntil([&] { return g->state != State::Empty; }));
    EXPECT_EQ(g->state, State::Downloaded);
    EXPECT_EQ(g->downloadProgress, 1);
}

TEST_F(ContentTest, AFileIsVerifiedOnlyOnStatus200) {
    StartModule();
    ASSERT_TRUE(StepUntil([&] { return RemoteContent::IsInitialized(); }));
    struct Case {
        std::string name;
        bool verified;
    };
    for (const Case& c : {Case{"g/big.bin", true}, Case{"g/absent.bin", false}}) {
        auto file = RemoteFileData::Make(c.name);
        std::optional<bool> answer;
        file->VerifyAsync([&](bool ok, const std::string&) { answer = ok; });
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.verified) << c.name;
        EXPECT_EQ(file->Verified, c.verified);
    }
    EXPECT_EQ(server.Requests().back().method, "HEAD");
}

}  // namespace

TEST_F(ContentTest, ASizeTakenBeforeADownloadNeverSendsTheHandleBackOnceTheDownloadEnded) {
    StartModule();
    ContentGroupHandle* g = ContentGroupHandle::Get("G");
    ASSERT_TRUE(StepUntil([&] { return g->state == State::Initialized; }));
    // The size is asked before the download's files are fetched, and its answer is read only after
    // the download's routine has seen the download end: the order that lost the downloaded state.
    g->Download();
    VQXManager::Instance()->StartCoroutine(g->Initialize());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the size is taken
    engine::Engine::Step(engine::Engine::kFixedStep);             // the download starts, the size arrives
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(cache() / "g/big.bin") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < 5; ++i) engine::Engine::Step(engine::Engine::kFixedStep);
    EXPECT_EQ(g->state, State::Downloaded);
    EXPECT_EQ(g->downloadProgress, 1);
}

TEST_F(ContentTest, EveryoneWaitingForTheCatalogueSharesOneRequest) {
    std::atomic<int> asked{0};
    server.Route("GET", Location() + "/catalog.json", [this, &asked](const TestHttpRequest&) {
        ++asked;
        TestHttpResponse r;
        r.body = CatalogText();
        r.delayMs = 300;  // slow, so the later callers come while it is on its way
        return r;
    });
    StartModule();
    auto& system = VQX::RemoteContent::ContentSystem::Shared();
    int answered = 0;
    for (int i = 0; i < 2; ++i) system.Initialize([&](bool ok, const std::string&) { answered += ok; });
    ASSERT_TRUE(StepUntil([&] { return answered == 2 && RemoteContent::IsInitialized(); }));
    EXPECT_EQ(asked.load(), 1) << "start-up and the two later callers share the one request";
    EXPECT_EQ(system.catalogRequests(), 1);
}

TEST_F(ContentTest, AnUpdateThatArrivesHalfWayLeavesTheLastCompleteDownloadWholeAndInUse) {
    const std::string oldBig = files["g/big.bin"].bytes, oldSmall = Bytes(3000, 5);
    Serve("g/small.bin", oldSmall);
    StartModule();
    auto& system = VQX::RemoteContent::ContentSystem::Shared();
    ContentGroupHandle* g = ContentGroupHandle::Get("G");
    ASSERT_TRUE(StepUntil([&] { return g->state == State::Initialized; }));
    g->Download();
    ASSERT_TRUE(StepUntil([&] { return g->state == State::Downloaded; }));
    EXPECT_TRUE(fs::exists(system.LastGoodFile()));

    // The next version: the first file arrives, the second never does right.
    Serve("g/big.bin", Bytes(200 * 1024, 9));
    Serve("g/small.bin", Bytes(3000, 6), Bytes(3000, 7));
    bool reloaded = false;
    system.Initialize([&](bool ok, const std::string&) { reloaded = ok; });
    ASSERT_TRUE(StepUntil([&] { return reloaded; }));
    VQXManager::Instance()->StartCoroutine(g->DownloadAsync());
    ASSERT_TRUE(StepUntil([&] { return g->state != State::Downloading; }));
    EXPECT_EQ(g->state, State::Initialized);
    EXPECT_EQ(parlor::testing::ReadFile(cache() / "g/big.bin"), oldBig) << "nothing of the new version replaces the old one alone";
    EXPECT_EQ(parlor::testing::ReadFile(cache() / "g/small.bin"), oldSmall);
    EXPECT_EQ(system.GroupRoot("G"), cache());
    EXPECT_EQ(system.Resolve("g/big.bin"), cache() / "g/big.bin");
}
