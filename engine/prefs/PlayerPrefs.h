#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The game's key-value preference store: 32-bit integers, floats and texts under
// string keys. Writes land in memory at once (reads see them) and reach the SQLite
// file only on Save(), which commits everything pending in one transaction; a crash
// loses at most the unsaved writes and never leaves half of a Save. Without Open()
// the store lives purely in memory and Save() does nothing. Thread-safe.
//
// A key has one type at a time; reading it as another type returns the default
// (GetInt on a float key gives def), and writing it with another type replaces it.
class PlayerPrefs {
public:
    // Loads the store at dbFile (folders are created). A file SQLite reports damaged is
    // kept aside as "<name>.corrupt-<timestamp>", an error is logged and a fresh store is
    // used. Anything written before Open, or pending on a previously open store, is dropped.
    // False when the file could not be opened for any other reason (locked, disk full, I/O
    // error, read-only: the file is left as it was) or no fresh store could be made; the
    // store is then in memory and OpenError() says why.
    static bool Open(const std::filesystem::path& dbFile);
    static std::string OpenError();
    // Closes without saving (as a crash would) and empties the in-memory view.
    static void Close();
    static bool IsOpen();
    static std::filesystem::path Path();  // empty when not open

    static void SetInt(const std::string& key, int32_t value);
    static int32_t GetInt(const std::string& key, int32_t def = 0);
    // NaN cannot be stored faithfully, so it is refused with an error and nothing changes.
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float def = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& def = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static std::optional<std::string> TypeOf(const std::string& key);  // "int", "float", "string"

    // Commits all pending writes in one transaction; deferred while a Group is open.
    // A failed commit is logged and its writes stay pending for the next Save.
    static void Save();
    static bool HasPendingWrites();
    // Why the last commit failed (a full disk, say); empty when the last one landed.
    static std::string SaveError();

    // Writes that belong together (a price paid and the thing bought). While any group
    // is open Save() is deferred; when the outermost group ends everything pending is
    // committed at once, so a crash leaves all of a group's writes or none. A group
    // left by an exception discards the writes made inside it instead. Groups are
    // process-wide: while one is open, Save() from any thread waits for its end.
    class Group {
    public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        struct Snapshot;
        std::unique_ptr<Snapshot> snapshot_;
        int uncaught_;
    };
    static bool InGroup();
};

}  // namespace engine
