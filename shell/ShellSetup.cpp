#include "shell/ShellSetup.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/automation/Hooks.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/ui/Dropdown.h"
#include "shell/base/DialogBox.h"
#include "shell/base/RemoteSceneLoader.h"
#include "shell/screens/BackKey.h"
#include "shell/screens/GameScreens.h"

// POSIX leaves this declaration to the program. It is passed on so that the opener inherits the
// desktop session's variables.
extern char** environ;

namespace Project::Scripts::Base {

bool DetectInternetReachability() {
    // A route through any interface but loopback means the device is on a network.
    std::ifstream routes("/proc/net/route");
    // If the table can't be opened, the reads below fail at once and the result is false.
    std::string line;
    std::getline(routes, line);  // header
    while (std::getline(routes, line)) {
        std::istringstream in(line);
        std::string iface, dest, gateway, flags;
        in >> iface >> dest >> gateway >> flags;
        if (iface.empty() || iface == "lo") continue;
        // The flags column is hexadecimal text: "0003" becomes 3, and 3 & 1 is non-zero, so that
        // route counts as up.
        unsigned long f = std::stoul(flags, nullptr, 16);
        if (f & 0x1) return true;  // RTF_UP
    }
    return false;
}

void OpenInBrowser(const std::string& url) {
    // Only web addresses, handed to the desktop's opener as one argument (never through a shell).
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        engine::Log::Warning("Not opening a non-web address: " + url);
        return;
    }
    pid_t pid = 0;
    std::string prog = "xdg-open";
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("Could not start xdg-open for " + url);
        return;
    }
    // Reaped off the frame loop: xdg-open usually ends quickly, but not always before the next frame,
    // and a child nobody waits for stays behind as a zombie.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

void InstallShell(bool automation) {
    engine::AutomationHooks::dialog = [] {
        auto* box = Dialog::DialogBox_.get();
        if (!box) return nlohmann::json{{"shown", false}, {"title", ""}, {"text", ""}, {"buttons", nlohmann::json::array()}};
        return box->Describe();
    };
    engine::AutomationHooks::screens = [] { return Screens::LiveScreenManagers::Current(); };
    IRemoteSceneLoader::current = &RemoteSceneLoader::Shared();
    // An open drop-down list is the topmost window: the back key closes it first.
    engine::Dropdown::listShown = [](engine::Dropdown& d, engine::GameObject& list) {
        engine::Ref<engine::Dropdown> r(&d);
        Screens::BackKey::Register(list, [r] {
            if (auto* x = r.get()) x->Hide();
        });
    };
    if (!automation) {
        engine::Application::urlOpener = OpenInBrowser;
        if (engine::Application::internetReachability != engine::NetworkReachability::NotReachable && !DetectInternetReachability())
            engine::Application::internetReachability = engine::NetworkReachability::NotReachable;
    }
}

}  // namespace Project::Scripts::Base
