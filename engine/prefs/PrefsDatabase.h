#pragma once
#include <filesystem>
#include <string>

#include "engine/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind PlayerPrefs: one table of key/value rows in WAL mode
// with synchronous=FULL, so a commit that returned is on disk. Statements are
// prepared once per open. Not thread-safe; PlayerPrefs serialises access.
class PrefsDatabase {
public:
    PrefsDatabase() = default;
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens (creating folders and file as needed) and loads every row into `loaded`.
    // A file that SQLite reports corrupt or not a database, or that fails its integrity
    // check, is renamed aside to "<name>.corrupt-<timestamp>" and a fresh store is made.
    // Any other failure (locked, full disk, I/O error, read-only) leaves the file alone
    // and returns false; LastError() then says why.
    bool Open(const std::filesystem::path& file, PrefMap& loaded);
    const std::string& LastError() const { return lastError_; }
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    // Applies everything in one transaction: first a wipe when deleteAll, then ops.
    // On failure nothing is changed on disk and `error` says why.
    bool Commit(bool deleteAll, const PrefOps& ops, std::string& error);

private:
    enum class Outcome { Ok, Unusable, Busy, Failed };
    Outcome TryOpen(PrefMap& loaded, std::string& error);
    bool MoveAside(std::filesystem::path& aside, std::string& error);
    bool Prepare(sqlite3_stmt*& stmt, const char* sql, std::string& error);
    bool Step(sqlite3_stmt* stmt, std::string& error);
    void Finalize();
    Outcome Classify(int rc) const;

    std::filesystem::path path_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace engine
