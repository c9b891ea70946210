// One integer write plus Save() through PlayerPrefs against the least a store can
// do for the same durability: a bare SQLite upsert and commit in WAL with
// synchronous=FULL, measured in the same run. Goal: PlayerPrefs within 1.2x.
// The store lives in a fresh folder under the temp directory (TMPDIR moves it).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// Times the same one-row durable write through two paths, each with its own database file in a
// temporary folder that is made on first use and shared by both. Each benchmark opens its store
// before the timed loop and closes it afterwards. The reporter picks the medians out of the
// results as they arrive and compares them once everything has run. main removes the folder last,
// when both stores are closed.
fs::path& Dir() {
    static fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "parlor-bench-prefs-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in tmpl's own buffer, so tmpl is the
        // path afterwards.
        if (!mkdtemp(tmpl.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return fs::path(tmpl);
    }();
    return dir;
}

// A step that succeeds returns DONE or ROW rather than OK, so all three pass. Anything else ends
// the process, so failed writes never yield a figure.
void Check(int rc, sqlite3* db, const char* what) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return;
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
}

void BM_PlayerPrefsSetIntSave(benchmark::State& state) {
    if (!engine::PlayerPrefs::Open(Dir() / "prefs.db")) {
        state.SkipWithError("PlayerPrefs::Open failed");
        return;
    }
    int32_t coins = 0;
    for (auto _ : state) {
        // The value grows each time, so no write could be skipped as unchanged.
        engine::PlayerPrefs::SetInt("Coins", ++coins);
        engine::PlayerPrefs::Save();
    }
    engine::PlayerPrefs::Close();
}

void BM_BareSqliteUpsertCommit(benchmark::State& state) {
    sqlite3* db = nullptr;
    Check(sqlite3_open((Dir() / "bare.db").c_str(), &db), db, "open");
    Check(sqlite3_exec(db,
                       "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
                       nullptr, nullptr, nullptr),
          db, "setup");
    // Prepared once, so parsing SQL is not part of the timed loop.
    sqlite3_stmt *begin = nullptr, *upsert = nullptr, *commit = nullptr;
    Check(sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr), db, "prepare");
    Check(sqlite3_prepare_v2(db,
                             "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                             -1, &upsert, nullptr),
          db, "prepare");
    Check(sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr), db, "prepare");
    int coins = 0;
    for (auto _ : state) {
        Check(sqlite3_step(begin), db, "begin");
        // A statement has to be reset before it can be bound or run again.
        sqlite3_reset(begin);
        // SQLITE_STATIC tells SQLite not to copy the text, which is fine for a literal that lives
        // as long as the program.
        sqlite3_bind_text(upsert, 1, "Coins", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++coins);
        Check(sqlite3_step(upsert), db, "upsert");
        sqlite3_reset(upsert);
        Check(sqlite3_step(commit), db, "commit");
        sqlite3_reset(commit);
    }
    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some.
    sqlite3_finalize(begin);
    sqlite3_finalize(upsert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}

// The repetitions are what produce a median; without them the reporter has nothing to compare.
BENCHMARK(BM_BareSqliteUpsertCommit)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_PlayerPrefsSetIntSave)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// Prints the usual table, then the ratio of the two medians against the goal.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Both benchmarks report in microseconds, so the stored times can be divided directly.
        for (const auto& r : runs)
            if (r.aggregate_name == "median") medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto bare = medians_.find("BM_BareSqliteUpsertCommit");
        auto prefs = medians_.find("BM_PlayerPrefsSetIntSave");
        // A filter on the command line can leave out either benchmark, and then no ratio is
        // printed.
        if (bare == medians_.end() || prefs == medians_.end() || bare->second <= 0) return;
        double ratio = prefs->second / bare->second;
        std::printf("PlayerPrefs write+Save / bare upsert+commit (medians): %.3fx (goal <= 1.20x) %s\n", ratio,
                    ratio <= 1.2 ? "OK" : "OVER GOAL");
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing.
    fs::remove_all(Dir(), ec);
    return 0;
}
