/*
 * Turns catalogue JSON into a checked in-memory model and back, and builds the same model by
 * hashing files on disk. The readers of JSON are all-or-nothing: the first fault ends the read
 * with an empty result and a text in `error`. The group layout is loaded first and then handed to
 * BuildCatalog, which walks its folders. Names taken from either JSON document pass SafePath,
 * because they are later joined to a local folder. Lookups work on the finished model and do not
 * touch the disk.
 */
#include "framework/remote/content/ContentCatalog.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "framework/remote/content/Sha256.h"

namespace VQX::RemoteContent {

namespace {
// Upper-case digits are refused because hashes are later compared as plain strings, where "AB" and
// "ab" would differ.
bool IsHex64(const std::string& s) {
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
}  // namespace

// Splits on '/' and refuses empty, "." and ".." parts, so "a//b" and "a/../b" both fail while
// "a/b.json" passes.
bool ContentCatalog::SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    std::stringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    // getline yields no empty last part for "data/", so the loop accepts it and the trailing slash
    // has to be caught here.
    return path.back() != '/';
}

std::optional<ContentCatalog> ContentCatalog::Parse(const std::string& text, std::string& error) {
    // The `false` turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "catalogue is not a JSON object";
        return std::nullopt;
    }
    auto groups = doc.find("groups");
    if (groups == doc.end() || !groups->is_object()) {
        error = "catalogue has no \"groups\" object";
        return std::nullopt;
    }
    ContentCatalog out;
    // Paths met so far across the groups; only a repeated path pays for the search through the
    // groups already stored.
    std::set<std::string> seen;
    for (auto& [key, group] : groups->items()) {
        if (key.empty()) {
            error = "catalogue has a group without a key";
            return std::nullopt;
        }
        // A group that is not an object gets the end iterator, so it fails with the same message
        // as one lacking the list.
        auto files = group.is_object() ? group.find("files") : group.end();
        if (files == group.end() || !files->is_array()) {
            error = "group " + key + " has no \"files\" array";
            return std::nullopt;
        }
        ContentGroup g{key, {}};
        for (auto& f : *files) {
            // The order matters: each type test runs only after the key is known to exist, and the
            // get calls below rely on these tests to not throw. A size written as 12.0 or "12" is
            // refused.
            if (!f.is_object() || !f.contains("path") || !f["path"].is_string() || !f.contains("size") ||
                !f["size"].is_number_integer() || !f.contains("sha256") || !f["sha256"].is_string()) {
                error = "group " + key + " has a file without path, size and sha256";
                return std::nullopt;
            }
            ContentFile file{f["path"].get<std::string>(), f["size"].get<std::int64_t>(), f["sha256"].get<std::string>()};
            if (!SafePath(file.path)) {
                error = "group " + key + " names an unsafe path: " + file.path;
                return std::nullopt;
            }
            if (file.size < 0) {
                error = "group " + key + " gives a negative size for " + file.path;
                return std::nullopt;
            }
            if (!IsHex64(file.sha256)) {
                error = "group " + key + " gives a malformed sha256 for " + file.path;
                return std::nullopt;
            }
            // Two groups may share a file only if they agree on what it is.
            if (!seen.insert(file.path).second) {
                for (auto& [k, other] : out.groups)
                    for (auto& o : other.files)
                        if (o.path == file.path && (o.sha256 != file.sha256 || o.size != file.size)) {
                            error = "groups disagree on " + file.path;
                            return std::nullopt;
                        }
            }
            g.files.push_back(std::move(file));
        }
        out.groups.emplace(key, std::move(g));
    }
    return out;
}

// Writes the shape that Parse reads, e.g. {"groups":{"base":{"files":[...]}}}. A group without
// files keeps an empty array, since Parse insists on the list.
nlohmann::json ContentCatalog::ToJson() const {
    nlohmann::json groupsJson = nlohmann::json::object();
    for (auto& [key, g] : groups) {
        nlohmann::json files = nlohmann::json::array();
        for (auto& f : g.files) files.push_back({{"path", f.path}, {"size", f.size}, {"sha256", f.sha256}});
        groupsJson[key] = {{"files", files}};
    }
    return {{"groups", groupsJson}};
}

const ContentGroup* ContentCatalog::Find(const std::string& key) const {
    auto it = groups.find(key);
    return it == groups.end() ? nullptr : &it->second;
}

// Walks the keys in the order given and keeps the first entry for each path: groups with files x,
// y and y, z give x, y, z. An unknown key discards what was gathered. An empty list is also a
// valid result, so callers must test `error`, and must pass it in empty because success does not
// clear it.
std::vector<ContentFile> ContentCatalog::FilesOf(const std::vector<std::string>& keys, std::string& error) const {
    std::vector<ContentFile> out;
    std::set<std::string> have;
    for (auto& key : keys) {
        const ContentGroup* g = Find(key);
        if (!g) {
            error = "no content group " + key;
            return {};
        }
        for (auto& f : g->files)
            if (have.insert(f.path).second) out.push_back(f);
    }
    return out;
}

std::optional<GroupLayout> GroupLayout::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file.string() + ": not a JSON object";
        return std::nullopt;
    }
    GroupLayout out;
    for (auto& [key, folders] : doc.items()) {
        if (!folders.is_array()) {
            error = file.string() + ": group " + key + " is not a list of folders";
            return std::nullopt;
        }
        // Creates the entry even when the list is empty, so a group without folders still appears
        // in the built catalogue.
        auto& list = out.folders[key];
        for (auto& f : folders) {
            // The string test must come first, as get<std::string>() throws on another type.
            if (!f.is_string() || !ContentCatalog::SafePath(f.get<std::string>())) {
                error = file.string() + ": group " + key + " names a folder that is not a plain relative path";
                return std::nullopt;
            }
            list.push_back(f.get<std::string>());
        }
    }
    return out;
}

std::optional<ContentCatalog> BuildCatalog(const GroupLayout& layout, const std::filesystem::path& assetsDir,
                                           std::string& error) {
    namespace fs = std::filesystem;
    ContentCatalog out;
    for (auto& [key, folders] : layout.folders) {
        ContentGroup g{key, {}};
        for (auto& folder : folders) {
            const fs::path root = assetsDir / folder;
            std::error_code ec;
            if (!fs::is_directory(root, ec)) continue;  // a game with no data files yet has an empty group
            std::vector<fs::path> found;
            // The error_code forms end the walk on a directory error instead of throwing.
            for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file()) found.push_back(it->path());
            // Directory order is unspecified; sorting makes the same files give the same list on
            // each build.
            std::sort(found.begin(), found.end());
            for (auto& p : found) {
                std::string hash;
                if (!FileSha256(p, hash)) {
                    error = p.string() + ": cannot be read";
                    return std::nullopt;
                }
                // Paths are relative to `assetsDir`, not to the group's folder, and use '/' on
                // every platform: folder "data" holding lv/1.json gives "data/lv/1.json". That is
                // the form SafePath accepts.
                g.files.push_back({fs::relative(p, assetsDir).generic_string(), static_cast<std::int64_t>(fs::file_size(p)), hash});
            }
        }
        out.groups.emplace(key, std::move(g));
    }
    return out;
}

}  // namespace VQX::RemoteContent
