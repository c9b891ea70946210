/*
 * Looks sounds up by name and synthesises a clip the first time it is asked for. The registry is
 * filled on first use and never changes afterwards, so it is read without a lock; the mutex guards
 * only the clips.
 */
#include "art/SoundLibrary.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "art/SoundCatalog.h"

namespace art {
namespace {

struct Registry {
    detail::SoundList entries;
    std::unordered_map<std::string, std::size_t> byName;

    Registry() {
        detail::AddEffectSounds(entries);
        detail::AddJingleSounds(entries);
        detail::AddMusicSounds(entries);
        // If a name is listed twice, emplace keeps the first entry.
        for (std::size_t i = 0; i < entries.size(); ++i) byName.emplace(entries[i].name, i);
    }
    const detail::SoundEntry* Find(std::string_view name) const {
        auto it = byName.find(std::string(name));
        return it == byName.end() ? nullptr : &entries[it->second];
    }
};

const Registry& Reg() {
    static const Registry reg;
    return reg;
}

struct Cache {
    std::mutex mutex;
    // Clips are never dropped: the mixer reads their samples while they play.
    std::unordered_map<std::string, std::unique_ptr<PcmClip>> clips;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

const PcmClip* SoundLibrary::Get(std::string_view name) {
    const detail::SoundEntry* entry = Reg().Find(name);
    if (!entry) return nullptr;
    Cache& cache = TheCache();
    // Held through synthesis, so two threads cannot build the same clip twice, but a slow first
    // build makes other callers of Get wait.
    std::lock_guard lock(cache.mutex);
    auto it = cache.clips.find(entry->name);
    if (it != cache.clips.end()) return it->second.get();
    auto clip = std::make_unique<PcmClip>(entry->make());
    // The clip sits on the heap behind a unique_ptr, so this pointer stays valid when the map
    // grows.
    const PcmClip* result = clip.get();
    cache.clips.emplace(entry->name, std::move(clip));
    return result;
}

bool SoundLibrary::Has(std::string_view name) { return Reg().Find(name) != nullptr; }

std::vector<std::string> SoundLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& e : Reg().entries) names.push_back(e.name);
    return names;
}

bool SoundLibrary::Loops(std::string_view name) {
    const detail::SoundEntry* entry = Reg().Find(name);
    return entry && entry->loops;
}

}  // namespace art
