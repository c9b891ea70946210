/*
 * Passes typed reads and writes to the engine's PlayerPrefs, choosing an encoding where the store
 * has no matching type. Longs share their key halves with PrefsStoreX, and doubles go through
 * TextValue. Instances hold no values of their own, so they all see the same store; gLatest only
 * decides which one Instance returns. Nothing here calls PlayerPrefs::Save.
 */
#include "framework/core/PrefsStoreData.h"

#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/PrefsStoreX.h"
#include "framework/core/TextValue.h"

namespace VQX::Core {

using engine::PlayerPrefs;

namespace {
PrefsStoreData* gLatest = nullptr;
}

PrefsStoreData::PrefsStoreData() { gLatest = this; }

PrefsStoreData::~PrefsStoreData() {
    // The check matters when Instance replaces an old fallback: the new object registers itself
    // first, then the old one is destroyed and must not clear the pointer.
    if (gLatest == this) gLatest = nullptr;
}

PrefsStoreData& PrefsStoreData::Instance() {
    static std::unique_ptr<PrefsStoreData> fallback;
    // The constructor sets gLatest, so the dereference below has a target.
    if (!gLatest) fallback = std::make_unique<PrefsStoreData>();
    return *gLatest;
}

bool PrefsStoreData::HasKey(const std::string& key) const { return PlayerPrefs::HasKey(key); }

// Only a stored 1 counts as true; a stored 2 reads as false.
bool PrefsStoreData::GetBool(const std::string& key, bool def) const { return PlayerPrefs::GetInt(key, def ? 1 : 0) == 1; }

int32_t PrefsStoreData::GetInt(const std::string& key, int32_t def) const { return PlayerPrefs::GetInt(key, def); }

int64_t PrefsStoreData::GetLong(const std::string& key, int64_t def) const { return PrefsStoreX::GetLong(key, def); }

float PrefsStoreData::GetFloat(const std::string& key, float def) const { return PlayerPrefs::GetFloat(key, def); }

double PrefsStoreData::GetDouble(const std::string& key, double def) const {
    // Text that does not parse as a whole number text, such as "1.5x", gives def.
    auto parsed = TextValue::ParseDouble(PlayerPrefs::GetString(key, ""));
    return parsed ? *parsed : def;
}

std::string PrefsStoreData::GetString(const std::string& key, const std::string& def) const { return PlayerPrefs::GetString(key, def); }

nlohmann::json PrefsStoreData::GetJsonNode(const std::string& key, const std::string& def) const {
    if (PlayerPrefs::HasKey(key)) {
        auto node = nlohmann::json::parse(PlayerPrefs::GetString(key, ""), nullptr, false);
        if (!node.is_discarded()) return node;
    }
    auto node = nlohmann::json::parse(def, nullptr, false);
    return node.is_discarded() ? nlohmann::json() : node;
}

void PrefsStoreData::SetInt(const std::string& key, int32_t value) { PlayerPrefs::SetInt(key, value); }

void PrefsStoreData::SetLong(const std::string& key, int32_t value) {
    PlayerPrefs::SetInt(PrefsStoreX::LowKey(key), value);
    // For -5 the halves are -5 and -1, which JoinLong puts back together as -5; for 5 they are 5
    // and 0.
    PlayerPrefs::SetInt(PrefsStoreX::HighKey(key), value < 0 ? -1 : 0);
}

void PrefsStoreData::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }

void PrefsStoreData::SetDouble(const std::string& key, double value) { PlayerPrefs::SetString(key, TextValue::FormatDouble(value)); }

void PrefsStoreData::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }

void PrefsStoreData::SetJsonNode(const std::string& key, const nlohmann::json& node) { PlayerPrefs::SetString(key, node.dump()); }

}  // namespace VQX::Core
