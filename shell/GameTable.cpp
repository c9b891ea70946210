/*
 * Holds one process-wide view of the games, empty until Install sets it; the entries are not
 * copied, so the installed array must outlive every use.
 */
#include "shell/GameTable.h"

namespace Project::Scripts::Base {

namespace {
std::span<const GameEntry>& Table() {
    static std::span<const GameEntry> table;
    return table;
}
}  // namespace

void GameTable::Install(std::span<const GameEntry> games) { Table() = games; }

std::span<const GameEntry> GameTable::All() { return Table(); }

const GameEntry* GameTable::Find(const std::string& scene) {
    for (const GameEntry& g : Table())
        if (scene == g.scene) return &g;
    return nullptr;
}

}  // namespace Project::Scripts::Base
