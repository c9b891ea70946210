#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"

namespace parlor::testing {

// One `parlor --automation` process pointed at a room server, for the multi-process tests.
struct RoomApp {
    std::filesystem::path dir;
    ChildProcess proc;
    RoomApp(const std::filesystem::path& d, const std::string& server, int seed, ChildProcess::Options options = {})
        : dir(d),
          proc({BinPath("parlor"), "--automation", "--data-dir", d.string(), "--seed", std::to_string(seed), "--set",
                "room_server=" + server, "--set", "quiet=true"},
               options) {}
    nlohmann::json Ok(const std::string& cmd, nlohmann::json args = nlohmann::json::object()) {
        nlohmann::json r = proc.Do(cmd, std::move(args));
        EXPECT_TRUE(r.value("ok", false)) << cmd << " -> " << r.dump();
        return r;
    }
    nlohmann::json Rooms() { return Ok("state", {{"target", "OnlineRoomManager"}})["state"]; }
    std::string Screen() { return Ok("screens")["screens"].value("Ludo", ""); }
    // From a first start into the Ludo menu.
    void OpenLudo() {
        Ok("step", {{"frames", 2}});
        Ok("tap", {{"target", "BaseScreenManager.OnWelcomeOfferClose"}});
        Ok("wait", {{"for", {{"screen", "Base:DailyRewards"}}}, {"timeout", 3}});
        Ok("back");
        Ok("wait", {{"for", {{"screen", "Base:BaseMenu"}}}, {"timeout", 3}});
        Ok("tap", {{"target", "BaseMenuController.OnLudoClicked"}});
        Ok("wait", {{"for", {{"screen", "Ludo:MainMenu"}}}, {"timeout", 10}});
    }
};

// Steps every app a little at a time until `done` holds, at most `rounds` rounds.
template <class AppT>
bool Together(std::vector<AppT*> apps, const std::function<bool()>& done, int rounds = 400) {
    for (int i = 0; i < rounds; ++i) {
        if (done()) return true;
        for (auto* a : apps) a->Ok("step", {{"frames", 3}});
    }
    return done();
}

}  // namespace parlor::testing
