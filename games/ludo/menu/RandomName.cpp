#include "games/ludo/menu/RandomName.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Settings.h"
#include "engine/log/Log.h"
#include "games/ludo/rules/MatchRules.h"
#include "games/ludo/rooms/EngineDraws.h"

void RandomName::Awake() {
    Instance = engine::Ref<RandomName>(this);
    nameList = MatchRules::SplitNameList(nameListFile);
}

std::vector<std::string> RandomName::GetNames(int namesCount) const {
    return MatchRules::GetNames(nameList, namesCount, MatchRules::EngineDraws());
}

std::string RandomName::LoadNameListAsset() {
    std::filesystem::path file = std::filesystem::path(engine::Settings::GetString("assets_dir")) / "ludo" / "names.txt";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Cannot read the bot name list: " + file.string());
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    // One name per line: a final line feed does not add an empty name.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}
