#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Zero-padded fields from year down to second make the names of moved files sort by time.
std::string Stamp() {
    DateTime t = Clock::MachineNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

// Takes the length from SQLite instead of stopping at a terminator, so text with embedded zero
// bytes survives. NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* st, int col) {
    const unsigned char* p = sqlite3_column_text(st, col);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(st, col))) : "";
}

// Appends to the whole name and leaves the extension in place, as SQLite does for its side files:
// prefs.db gives prefs.db-wal.
std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
    return std::filesystem::path(p.string() + suffix);
}

}  // namespace

PrefsDatabase::~PrefsDatabase() { Close(); }

bool PrefsDatabase::Open(const std::filesystem::path& file, PrefMap& loaded) {
    Close();
    path_ = file;
    lastError_.clear();
    std::string error;
    Outcome first = TryOpen(loaded, error);
    if (first == Outcome::Ok) return true;
    if (first == Outcome::Busy) {
        lastError_ = "it is locked by another process : " + error;
        Log::Error("PlayerPrefs store is locked by another process, left untouched : " + file.string() + " : " + error);
        return false;
    }
    std::error_code ec;
    if (first == Outcome::Failed || !std::filesystem::is_regular_file(file, ec)) {
        lastError_ = error;
        Log::Error("PlayerPrefs store could not be opened, left untouched : " + file.string() + " : " + error);
        return false;
    }

    std::filesystem::path aside;
    std::string moveError;
    if (!MoveAside(aside, moveError)) {
        lastError_ = "it is damaged and could not be moved aside : " + moveError;
        Log::Error("PlayerPrefs store is unusable and could not be moved aside : " + file.string() + " : " + error +
                   " : " + moveError);
        return false;
    }
    Log::Error("PlayerPrefs store was unusable and has been moved aside to " + aside.string() + " : " + error);

    loaded.clear();
    if (TryOpen(loaded, error) == Outcome::Ok) return true;
    lastError_ = error;
    Log::Error("PlayerPrefs fresh store could not be created : " + file.string() + " : " + error);
    return false;
}

PrefsDatabase::Outcome PrefsDatabase::Classify(int rc) const {
    // Only a file SQLite itself calls damaged is moved aside; a full disk, an I/O error or a
    // read-only file says nothing about the save in it, which must stay where it is.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Outcome::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Outcome::Unusable;
        default: return Outcome::Failed;
    }
}

PrefsDatabase::Outcome PrefsDatabase::TryOpen(PrefMap& loaded, std::string& error) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        error = "cannot create folder " + path_.parent_path().string() + " : " + ec.message();
        return Outcome::Failed;
    }
    if (std::filesystem::is_directory(path_, ec)) {
        error = "the path is a folder";
        return Outcome::Failed;
    }

    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Shared exit for errors once the open call has been made. SQLite usually hands back a handle
    // even when opening fails, so it needs closing too, and the message is read first because it
    // belongs to the connection.
    auto fail = [&](int code) {
        error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        Finalize();
        sqlite3_close(db_);
        db_ = nullptr;
        return Classify(code);
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to two seconds for another process to release its lock before a call reports busy.
    sqlite3_busy_timeout(db_, 2000);

    // journal_mode answers with a row, so it goes through a statement to read the mode back.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    std::string mode = rc == SQLITE_ROW ? ColumnText(st, 0) : std::string();
    // Finalizing null, which is what a failed prepare leaves, does nothing. It must happen before
    // fail, because sqlite3_close refuses a connection that still has live statements.
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return fail(rc);
    if (mode != "wal") Log::Warning("PlayerPrefs store could not use WAL, journal mode is : " + mode);

    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    std::string check = rc == SQLITE_ROW ? ColumnText(st, 0) : std::string();
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return fail(rc);
    if (check != "ok") {
        // Called for its cleanup. The error text is set afterwards because fail overwrites it with
        // SQLite's own message.
        fail(SQLITE_CORRUPT);
        error = "integrity check failed : " + check;
        return Outcome::Unusable;
    }

    // BEGIN IMMEDIATE takes the write lock, so a read-only file is found now rather than at the first Save.
    rc = sqlite3_exec(db_,
                      "BEGIN IMMEDIATE;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                      "COMMIT;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &st, nullptr);
    // Entered with SQLITE_OK from the prepare and continued on rows. A failed prepare skips the
    // loop, so the one check for SQLITE_DONE below covers prepare and step errors alike.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(st)) != SQLITE_ROW) break;
        std::string key = ColumnText(st, 0);
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(st, 1);
                if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                    Log::Warning("PlayerPrefs ignored an integer outside 32 bits for key : " + key);
                    // Leaves only the switch; reading goes on with the next row.
                    break;
                }
                loaded[key] = static_cast<int32_t>(v);
                break;
            }
            // The value column has no declared type, so SQLite keeps 2.0 as a float and the key's
            // type survives a reload. Widening to double and narrowing back returns the same
            // float.
            case SQLITE_FLOAT: loaded[key] = static_cast<float>(sqlite3_column_double(st, 1)); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const void* p = sqlite3_column_blob(st, 1);
                int n = sqlite3_column_bytes(st, 1);
                // A zero-length blob comes back as a null pointer, which std::string must not be
                // given.
                loaded[key] = std::string(p ? static_cast<const char*>(p) : "", static_cast<size_t>(n));
                break;
            }
            default: break;  // NULL: never written by us, read as absent
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        // Drops the rows read so far, so a failed load never passes for a complete one.
        loaded.clear();
        return fail(rc);
    }

    if (!Prepare(begin_, "BEGIN IMMEDIATE", error) || !Prepare(commit_, "COMMIT", error) ||
        !Prepare(rollback_, "ROLLBACK", error) ||
        !Prepare(upsert_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 error) ||
        !Prepare(delete_, "DELETE FROM prefs WHERE key = ?1", error) || !Prepare(deleteAll_, "DELETE FROM prefs", error)) {
        loaded.clear();
        return fail(sqlite3_errcode(db_));
    }
    return Outcome::Ok;
}

bool PrefsDatabase::MoveAside(std::filesystem::path& aside, std::string& error) {
    std::string base = path_.string() + ".corrupt-" + Stamp();
    aside = base;
    std::error_code ec;
    // Two moves within the same second would collide, so the later ones get -2, -3 and so on.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The write-ahead log holds committed pages of the old file; keep it with it so the pair still opens.
    auto wal = WithSuffix(path_, "-wal");
    if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, WithSuffix(aside, "-wal"), ec);
    // The -shm file is only an index that SQLite rebuilds from the log, so it is removed and not
    // kept with the old file.
    std::filesystem::remove(WithSuffix(path_, "-shm"), ec);
    return true;
}

bool PrefsDatabase::Prepare(sqlite3_stmt*& stmt, const char* sql, std::string& error) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db_);
    return false;
}

// Runs a statement to completion and readies it for reuse. The message is copied before the reset,
// and clearing the bindings drops pointers into the caller's strings.
bool PrefsDatabase::Step(sqlite3_stmt* stmt, std::string& error) {
    int rc = sqlite3_step(stmt);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) error = sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

bool PrefsDatabase::Commit(bool deleteAll, const PrefOps& ops, std::string& error) {
    if (!db_) {
        error = "store is not open";
        return false;
    }
    if (!Step(begin_, error)) return false;
    // The wipe goes before the writes, which were made after it and must survive.
    bool ok = !deleteAll || Step(deleteAll_, error);
    for (auto it = ops.begin(); ok && it != ops.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* st = value ? upsert_ : delete_;
        // SQLITE_STATIC makes SQLite use the bytes without copying them. That holds because ops
        // outlives the Step that reads them.
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (auto* i = std::get_if<int32_t>(&*value)) sqlite3_bind_int(st, 2, *i);
            else if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(st, 2, *f);
            else {
                const auto& s = std::get<std::string>(*value);
                sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        ok = Step(st, error);
    }
    if (ok) ok = Step(commit_, error);
    // Some errors make SQLite roll back by itself, and a second ROLLBACK would then fail.
    // Autocommit is off only while a transaction is still open. The rollback's own message is
    // dropped so that error keeps the first cause.
    if (!ok && !sqlite3_get_autocommit(db_)) {
        std::string ignored;
        Step(rollback_, ignored);
    }
    return ok;
}

void PrefsDatabase::Finalize() {
    // Works through pointers to the members so each can be set to null, which makes a repeated
    // Close harmless.
    for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

void PrefsDatabase::Close() {
    Finalize();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace engine
