#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The bots' names, one per line of the name list asset.
class RandomName : public engine::Component {
    PARLOR_COMPONENT(RandomName)
public:
    std::string nameListFile;  // the asset's text
    std::vector<std::string> nameList;
    static inline engine::Ref<RandomName> Instance;

    void Awake() override;
    std::vector<std::string> GetNames(int namesCount) const;
    // Reads assets/ludo/names.txt; empty text (and an error logged) when it cannot.
    static std::string LoadNameListAsset();
};

// Holds the avatar pictures and emoji of the online game, found by its object name.
class StaticGameVariablesContainer : public engine::Component {
    PARLOR_COMPONENT(StaticGameVariablesContainer)
public:
    std::vector<std::string> avatars;
    std::vector<std::string> emoji;
};
