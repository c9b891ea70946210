#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace VQX::RemoteContent {

// One file of a content group, addressed relative to the content location.
struct ContentFile {
    std::string path;
    std::int64_t size = 0;
    std::string sha256;  // lower-case hex
};

struct ContentGroup {
    std::string key;
    std::vector<ContentFile> files;
};

// The content catalogue: every group the content server offers, with its files.
struct ContentCatalog {
    std::map<std::string, ContentGroup> groups;

    // Parses the catalogue's JSON; on bad input returns nothing and says why in `error`.
    static std::optional<ContentCatalog> Parse(const std::string& text, std::string& error);
    nlohmann::json ToJson() const;

    const ContentGroup* Find(const std::string& key) const;
    // The files of several groups as one union, each path once, in catalogue order.
    std::vector<ContentFile> FilesOf(const std::vector<std::string>& keys, std::string& error) const;

    // A path the catalogue may name: relative, made of plain names, no way out of its folder.
    static bool SafePath(const std::string& path);
};

// Which asset folders make up which group (build data, assets/config/content_groups.json).
struct GroupLayout {
    std::map<std::string, std::vector<std::string>> folders;  // key -> folders under the assets directory
    static std::optional<GroupLayout> Load(const std::filesystem::path& file, std::string& error);
};

// Builds the catalogue of the groups from the files under `assetsDir`, hashing each file.
std::optional<ContentCatalog> BuildCatalog(const GroupLayout& layout, const std::filesystem::path& assetsDir,
                                           std::string& error);

}  // namespace VQX::RemoteContent
