// Downloads a 50 MB content group from a local HTTP server and checks it against its SHA-256,
// side by side in one run with the curl command-line tool fetching the same file and sha256sum
// checking it. Goal: the content system reaches at least 0.8x their combined throughput.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/remote/content/ContentSystem.h"
#include "framework/remote/content/Sha256.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestHttpServer.h"

namespace fs = std::filesystem;
using namespace VQX::RemoteContent;

namespace {
// Serves one blob and a one-group catalogue from a server inside this process, then runs five
// rounds in which the content system and a shell command fetch the same URL one after the other.
// Each round gives the shared system a new cache folder, loads the catalogue before the clock
// starts, times the group download and resets the system before the command runs. The medians of
// the two lists of seconds become the printed rates. A failed step returns 1, while a missed goal
// is only printed.
constexpr size_t kSize = 50u * 1024 * 1024;
constexpr int kRounds = 5;

// Works on a copy, so the caller's list keeps its order. For an odd count size / 2 is the exact
// middle, index 2 of the 5 rounds here; the list must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

int main() {
    parlor::testing::TempDir dir;
    std::string blob(kSize, '\0');
    // The bytes depend on the index alone, so each run serves the same file: i = 1 gives
    // 2654435761 >> 13 = 324027, whose low byte is 0xBB.
    for (size_t i = 0; i < kSize; ++i) blob[i] = static_cast<char>((i * 2654435761u) >> 13);
    // The stream is a temporary that closes at the end of this statement, so the whole file is
    // written before it is hashed.
    std::ofstream(dir.path() / "blob.bin", std::ios::binary) << blob;
    std::string hash;
    FileSha256(dir.path() / "blob.bin", hash);

    TestHttpServer server;
    const std::string location = "/Google/games.parlor.app/1.0";
    const std::string catalog = R"({"groups": {"Big": {"files": [{"path": "big/blob.bin", "size": )" + std::to_string(kSize) +
                                R"(, "sha256": ")" + hash + R"("}]}}})";
    server.Route("GET", location + "/catalog.json", [&](const TestHttpRequest&) {
        TestHttpResponse r;
        r.body = catalog;
        return r;
    });
    server.Route("GET", location + "/big/blob.bin", [&](const TestHttpRequest&) {
        TestHttpResponse r;
        r.body = blob;
        r.contentType = "application/octet-stream";
        return r;
    });
    const std::string url = server.Url(location + "/big/blob.bin");

    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        // The content system: fetch into its cache, check the hash, move the checked copy in place.
        const fs::path cache = dir.path() / ("cache" + std::to_string(round));
        auto& system = ContentSystem::Shared();
        ContentSystem::Config config;
        config.location = server.Url(location);
        config.cacheDir = cache;
        config.shippedDir = dir.path() / "shipped";
        // The dispatcher runs each function at once on the calling thread, as there is no main
        // loop here to post it to.
        system.Configure(config, [](std::function<void()> fn) { fn(); });
        bool ready = false, ok = false;
        system.Initialize([&](bool good, const std::string&) {
            ok = good;
            ready = true;
        });
        while (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!ok) {
            std::fprintf(stderr, "bench_content: the catalogue did not load\n");
            return 1;
        }
        auto start = std::chrono::steady_clock::now();
        auto op = system.DownloadDependencies({"Big"});
        while (!op->IsDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        ours.push_back(Seconds(start));
        if (!op->Succeeded()) {
            std::fprintf(stderr, "bench_content: download failed: %s\n", op->Error().c_str());
            return 1;
        }
        // Resetting before the folder goes, and a new folder name each round, keep one round's
        // blob from being found by the next.
        system.Reset();
        fs::remove_all(cache);

        // The same work with the standard tools.
        const fs::path out = dir.path() / "curl.bin";
        // With -f curl fails on an HTTP error status, and && passes on the failure of either tool.
        // The measured time includes starting the shell and both processes.
        const std::string cmd = "curl -s -f -o '" + out.string() + "' '" + url + "' && sha256sum '" + out.string() + "' > /dev/null";
        start = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) != 0) {
            std::fprintf(stderr, "bench_content: curl + sha256sum failed (is curl installed?)\n");
            return 1;
        }
        theirs.push_back(Seconds(start));
        fs::remove(out);
    }
    const double mb = static_cast<double>(kSize) / (1024 * 1024);
    // A median of 0.25 s for the 50 MB gives 200 MB/s.
    const double oursRate = mb / Median(ours), theirRate = mb / Median(theirs);
    std::printf("content system (download + sha256): median %.1f ms, %.0f MB/s\n", Median(ours) * 1000, oursRate);
    std::printf("curl + sha256sum                  : median %.1f ms, %.0f MB/s\n", Median(theirs) * 1000, theirRate);
    std::printf("content throughput %.2fx of curl + sha256sum (goal >= 0.8x)\n", oursRate / theirRate);
    return 0;
}
