// parlor-content --out DIR: builds the content catalogue and the group files from the assets,
// laid out to be served as they are at content_url + GameDataLocation.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/ShippedFiles.h"
#include "framework/remote/content/ContentCatalog.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace VQX::RemoteContent;
    CLI::App app{"Builds Parlor's downloadable content: DIR/catalog.json and the files of every group"};
    std::string out;
    // The shipped files: installed beside this program, or the source tree's.
    std::string assets = engine::ShippedAssetsDir().string();
    app.add_option("--out", out, "Directory to write the catalogue and group files into")->required();
    app.add_option("--assets", assets, "The assets directory to build from")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::string error;
    auto layout = GroupLayout::Load(fs::path(assets) / "config" / "content_groups.json", error);
    if (!layout) {
        std::cerr << "parlor-content: " << error << "\n";
        return 1;
    }
    auto catalog = BuildCatalog(*layout, assets, error);
    if (!catalog) {
        std::cerr << "parlor-content: " << error << "\n";
        return 1;
    }
    std::error_code ec;
    std::int64_t bytes = 0;
    size_t files = 0;
    for (auto& [key, group] : catalog->groups) {
        for (auto& f : group.files) {
            const fs::path target = fs::path(out) / f.path;
            fs::create_directories(target.parent_path(), ec);
            fs::copy_file(fs::path(assets) / f.path, target, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                std::cerr << "parlor-content: cannot write " << target << ": " << ec.message() << "\n";
                return 1;
            }
            bytes += f.size;
            ++files;
        }
    }
    // The catalogue is written last, so a server never lists a file that is not there yet.
    const fs::path catalogFile = fs::path(out) / "catalog.json";
    {
        std::ofstream o(fs::path(out) / "catalog.json.tmp");
        o << catalog->ToJson().dump(2) << "\n";
        if (!o) {
            std::cerr << "parlor-content: cannot write " << catalogFile << "\n";
            return 1;
        }
    }
    fs::rename(fs::path(out) / "catalog.json.tmp", catalogFile, ec);
    if (ec) {
        std::cerr << "parlor-content: cannot write " << catalogFile << ": " << ec.message() << "\n";
        return 1;
    }
    std::cout << catalog->groups.size() << " groups, " << files << " files, " << bytes << " bytes in " << out << "\n";
    return 0;
}
