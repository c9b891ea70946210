/*
 * Shared ground for the preference tests. SetUp closes any store left open, silences the log and
 * picks a path, but leaves Open to the test, so a test can prepare the folder or the file first.
 * OnDisk and LoggedError then let it compare the store's own answers with the committed data and
 * with the messages logged.
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TestFiles.h"

// A fresh folder per test for the store, and a way to look at what is really on disk.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        engine::Log::SetStderr(false);
        // Discards messages left by earlier tests, which LoggedError would otherwise find.
        engine::Log::Take();
        dir_ = tmp_.path();
        // The "sub" folder does not exist yet, so opening the store also has to create it.
        db_ = dir_ / "sub" / "prefs.db";
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::Log::SetStderr(true);
    }

    // The committed integer under key, read through a separate SQLite connection.
    std::optional<long long> OnDisk(const std::string& key) const {
        sqlite3* db = nullptr;
        std::optional<long long> out;
        // Read-only mode never creates the file, so a missing database gives nullopt just as a
        // missing key does.
        if (sqlite3_open_v2(db_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
            }
            // Statements must be finalized before the close, or SQLite refuses to close the
            // connection.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }

    // Takes the whole log on each call, whether or not it finds a match, so a second question
    // about the same messages gets false.
    bool LoggedError(const std::string& part) {
        for (auto& l : engine::Log::Take())
            if (l.level == engine::LogLevel::Error && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    parlor::testing::TempDir tmp_;
    std::filesystem::path dir_;
    std::filesystem::path db_;
};
