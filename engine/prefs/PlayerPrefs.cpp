#include "engine/prefs/PlayerPrefs.h"

#include <cmath>
#include <exception>
#include <mutex>

#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {

struct State {
    std::recursive_mutex mutex;  // recursive: a Group's end commits through the same paths as Save
    PrefsDatabase db;
    PrefMap values;              // what reads see: the file's rows with pending writes applied
    PrefOps pending;             // written since the last commit (only while a file is open)
    bool pendingDeleteAll = false;
    int groupDepth = 0;
    std::string saveError;       // why the last commit failed; empty once one lands
    std::string openError;
};

State& S() {
    static State* s = new State;  // never destroyed: no exit-time teardown races with late writers
    return *s;
}

using Lock = std::lock_guard<std::recursive_mutex>;

// The pending copy has to be made before the value is moved into the map, or the commit would
// store a moved-from value.
void Put(const std::string& key, PrefValue v) {
    State& s = S();
    Lock lock(s.mutex);
    if (s.db.IsOpen()) s.pending[key] = v;
    s.values[key] = std::move(v);
}

// Gives null both for a missing key and for one holding another type, so getters fall back to
// their default in either case. The pointer leads into the map: hold the mutex until the value has
// been copied out.
template <class T>
const T* Find(const std::string& key) {
    auto it = S().values.find(key);
    return it == S().values.end() ? nullptr : std::get_if<T>(&it->second);
}

void CommitLocked() {
    State& s = S();
    if (!s.db.IsOpen() || (s.pending.empty() && !s.pendingDeleteAll)) return;
    std::string error;
    if (s.db.Commit(s.pendingDeleteAll, s.pending, error)) {
        s.pending.clear();
        s.pendingDeleteAll = false;
        if (!s.saveError.empty()) Log::Info("PlayerPrefs.Save succeeded again, the kept writes are stored");
        s.saveError.clear();
    } else {
        // Logged once per run of failures: a retry loop must not flood the log.
        if (s.saveError.empty()) Log::Error("PlayerPrefs.Save failed, writes kept for the next save : " + error);
        s.saveError = error.empty() ? "unknown error" : error;
    }
}

}  // namespace

struct PlayerPrefs::Group::Snapshot {
    PrefMap values;
    PrefOps pending;
    bool pendingDeleteAll;
};

bool PlayerPrefs::Open(const std::filesystem::path& dbFile) {
    State& s = S();
    Lock lock(s.mutex);
    s.db.Close();
    s.values.clear();
    s.pending.clear();
    s.pendingDeleteAll = false;
    s.saveError.clear();
    bool ok = s.db.Open(dbFile, s.values);
    s.openError = ok ? std::string() : s.db.LastError();
    return ok;
}

std::string PlayerPrefs::OpenError() {
    Lock lock(S().mutex);
    return S().openError;
}

std::string PlayerPrefs::SaveError() {
    Lock lock(S().mutex);
    return S().saveError;
}

void PlayerPrefs::Close() {
    State& s = S();
    Lock lock(s.mutex);
    s.saveError.clear();
    s.db.Close();
    s.values.clear();
    s.pending.clear();
    s.pendingDeleteAll = false;
}

bool PlayerPrefs::IsOpen() {
    Lock lock(S().mutex);
    return S().db.IsOpen();
}

std::filesystem::path PlayerPrefs::Path() {
    Lock lock(S().mutex);
    // The database object keeps its last path after closing, hence the check.
    return S().db.IsOpen() ? S().db.Path() : std::filesystem::path();
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Put(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // SQLite turns a bound NaN into NULL, and loading treats NULL as an absent key.
    if (std::isnan(value)) {
        Log::Error("PlayerPrefs.SetFloat refused NaN for key : " + key);
        return;
    }
    Put(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t def) {
    Lock lock(S().mutex);
    auto* v = Find<int32_t>(key);
    return v ? *v : def;
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
    Lock lock(S().mutex);
    auto* v = Find<float>(key);
    return v ? *v : def;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    Lock lock(S().mutex);
    auto* v = Find<std::string>(key);
    return v ? *v : def;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Lock lock(S().mutex);
    return S().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    State& s = S();
    Lock lock(s.mutex);
    // An empty optional becomes a DELETE at commit. It replaces an earlier pending write of the
    // same key, since the map holds one entry per key.
    if (s.db.IsOpen()) s.pending[key] = std::nullopt;
    s.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    State& s = S();
    Lock lock(s.mutex);
    s.values.clear();
    // Earlier pending writes are moot once the table is wiped. Set A, DeleteAll, set B leaves only
    // B pending, and the commit wipes first and then inserts B.
    s.pending.clear();
    if (s.db.IsOpen()) s.pendingDeleteAll = true;
}

std::optional<std::string> PlayerPrefs::TypeOf(const std::string& key) {
    Lock lock(S().mutex);
    auto it = S().values.find(key);
    if (it == S().values.end()) return std::nullopt;
    // Indexed by the variant's alternative, so the order must match PrefValue.
    static const char* const kNames[] = {"int", "float", "string"};
    return std::string(kNames[it->second.index()]);
}

void PlayerPrefs::Save() {
    Lock lock(S().mutex);
    if (S().groupDepth > 0) return;  // the outermost group's end commits it all together
    CommitLocked();
}

bool PlayerPrefs::HasPendingWrites() {
    Lock lock(S().mutex);
    return !S().pending.empty() || S().pendingDeleteAll;
}

bool PlayerPrefs::InGroup() {
    Lock lock(S().mutex);
    return S().groupDepth > 0;
}

// Remembering the exception count lets a group created during unwinding still commit: starting and
// ending at 1 is a normal end, while ending at 2 means a new exception is leaving it.
PlayerPrefs::Group::Group() : uncaught_(std::uncaught_exceptions()) {
    State& s = S();
    Lock lock(s.mutex);
    snapshot_ = std::make_unique<Snapshot>(Snapshot{s.values, s.pending, s.pendingDeleteAll});
    ++s.groupDepth;
}

PlayerPrefs::Group::~Group() {
    State& s = S();
    Lock lock(s.mutex);
    --s.groupDepth;
    if (std::uncaught_exceptions() > uncaught_) {
        // Half a purchase must not stick: put back what was there when the group began.
        s.values = std::move(snapshot_->values);
        s.pending = std::move(snapshot_->pending);
        s.pendingDeleteAll = snapshot_->pendingDeleteAll;
        Log::Error("PlayerPrefs group left by an exception, its writes were discarded");
        // Writes made before the group are pending again after the restore and wait for the next
        // save.
        return;
    }
    if (s.groupDepth == 0) CommitLocked();
}

}  // namespace engine

PARLOR_PROCESS_RESET("player prefs", Stores, engine::PlayerPrefs::Close())
