#include "engine/process/ProcessReset.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
struct Entry {
    std::string name;
    ProcessReset::Stage stage;
    std::function<void()> reset;
};
// Function-local, so registrars of any file may run before or after this one's statics.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
std::mutex& EntriesMutex() {
    static std::mutex m;
    return m;
}
const char* StageName(ProcessReset::Stage s) {
    switch (s) {
        case ProcessReset::Stage::World: return "world";
        case ProcessReset::Stage::Online: return "online";
        case ProcessReset::Stage::Games: return "games";
        case ProcessReset::Stage::Economy: return "economy";
        case ProcessReset::Stage::Shell: return "shell";
        case ProcessReset::Stage::Framework: return "framework";
        case ProcessReset::Stage::Engine: return "engine";
        case ProcessReset::Stage::Stores: return "stores";
    }
    return "?";
}
std::vector<Entry> Ordered() {
    std::vector<Entry> out;
    {
        std::lock_guard lock(EntriesMutex());
        out = Entries();
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        if (a.stage != b.stage) return a.stage < b.stage;
        return a.name < b.name;
    });
    return out;
}
}  // namespace

ProcessReset::Registrar::Registrar(const char* name, Stage stage, std::function<void()> reset) {
    std::lock_guard lock(EntriesMutex());
    Entries().push_back({name, stage, std::move(reset)});
}

void ProcessReset::ResetAll() {
    for (auto& e : Ordered()) e.reset();
}

std::vector<std::string> ProcessReset::Names() {
    std::vector<std::string> out;
    for (auto& e : Ordered()) out.push_back(std::string(StageName(e.stage)) + ":" + e.name);
    return out;
}

}  // namespace engine
