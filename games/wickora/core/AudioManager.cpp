/*
 * Plays the game's sounds by name through the service that registered itself in Awake, and lists
 * the names the game uses. Match code calls the free functions instead of holding the service, and
 * a request made while no service is live is simply dropped. Random picks use a float draw, so
 * they never use up integers queued for the dice.
 */
#include "games/wickora/core/AudioManager.h"

#include <vector>

#include "engine/random/Random.h"
#include "games/wickora/rules/EventTable.h"

namespace Wickora::Scripts::Core {

std::span<const std::string> AudioManager::EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{"click", "DiceRoll", "PuckMove", "ToggleTurn", "clock_tick", "scroll", "Lose", "WinScreen"};
        // OverthrowRuns is the upper bound here, so a sound list with a higher enum value would be
        // left out of the names.
        for (int list = 0; list <= static_cast<int>(Rules::SoundList::OverthrowRuns); ++list)
            for (const char* n : Rules::SoundNames(static_cast<Rules::SoundList>(list))) all.emplace_back(n);
        return all;
    }();
    return names;
}

void AudioManager::Awake() {
    Instance = engine::Ref<AudioManager>(this);
    CreatePlayers();
}

nlohmann::json AudioManager::Describe() const { return {{"effectsMuted", effectsMuted()}, {"sounds", sounds.entries.size()}}; }

void Sfx(const std::string& name) {
    if (auto* a = AudioManager::Instance.get()) a->Play(name);
}

void StopSfx(const std::string& name) {
    if (auto* a = AudioManager::Instance.get()) a->Stop(name);
}

int PickIndex(int count) {
    if (count <= 0) return -1;
    // A float draw: queued integers are kept for the dice, one face each.
    const int i = static_cast<int>(engine::Random::value() * static_cast<float>(count));
    // A draw of exactly 1 would give count itself, for example 4 for four names, so it is held to
    // the last index, 3.
    return i < count ? i : count - 1;
}

void PlayOneOf(std::span<const char* const> names) {
    const int i = PickIndex(static_cast<int>(names.size()));
    if (i >= 0) Sfx(names[static_cast<size_t>(i)]);
}

}  // namespace Wickora::Scripts::Core
