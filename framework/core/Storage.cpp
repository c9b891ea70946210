/*
 * Turns relative paths into checked paths under the persistent data directory and does file,
 * download and picture work on them. The operations get their path from FullPath and do no file
 * work when it gives nothing. The three routines are coroutines that start a web request or a
 * std::async task, suspend until it is done and then go on; they take their strings by value so
 * that these live in the coroutine frame across each wait. DownloadFile holds the body in memory
 * and writes it with WriteWhole, while DownloadFile2 gives the target path to the HTTP client.
 */
#include "framework/core/Storage.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "framework/core/http/HttpClient.h"

namespace VQX::Core {

namespace fs = std::filesystem;

namespace {
// A zero wait only polls. It lets a routine suspend until the result is there instead of blocking
// its thread in get().
bool Ready(const std::future<std::string>& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

// Written beside the target and renamed over it, so a reader never sees half a file.
std::string WriteWhole(const std::string& full, const std::string& body) {
    std::error_code ec;
    fs::path target(full);
    // A failure here is not tested; it shows up as the failed open below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    fs::path tmp = target;
    tmp += ".part";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot open " + tmp.string() + " for writing";
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        if (!out) return "cannot write " + tmp.string();
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return "cannot move the download into " + target.string();
    }
    return {};
}

// A response that carries error text is reported by that text; otherwise the status is used, for
// example "HTTP 404".
std::string ErrorText(const HttpResponse& r) {
    if (!r.error.empty()) return r.error;
    return "HTTP " + std::to_string(r.status);
}
}  // namespace

std::optional<std::string> Storage::FullPath(const std::string& relativePath) {
    const auto refuse = [&relativePath](const char* why) -> std::optional<std::string> {
        engine::Log::Error(std::string("Storage : refusing ") + why + ": " + relativePath);
        return std::nullopt;
    };
    const std::string& root = engine::Application::persistentDataPath;
    // With no data directory the join below would name a path from the file-system root.
    if (root.empty()) return refuse("a path without a data directory");
    fs::path rel(relativePath);
    bool climbs = false;
    // Any ".." part is refused, even in "a/../b", which would stay inside the directory.
    for (const auto& part : rel)
        if (part == "..") climbs = true;
    if (rel.is_absolute() || climbs) return refuse("a path outside the data directory");
    // "", "." and "a/." name the data directory itself, which holds the preference store.
    const fs::path normal = rel.lexically_normal();
    if (normal.empty() || normal == "." || normal == "./") return refuse("the data directory itself");
    std::string full = root + "/" + relativePath;
    // A symbolic link inside the data directory must not lead an operation out of it.
    std::error_code ec;
    // weakly_canonical resolves links in the part of a path that exists and accepts a missing
    // rest, so files still to be created pass. The root is resolved too, because it may itself lie
    // behind a link and would then not match the resolved target.
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return refuse("a path in an unreadable data directory");
    const fs::path resolved = fs::weakly_canonical(full, ec);
    if (ec) return refuse("an unresolvable path");
    // Compares whole path parts, not characters: with base /data/app, /data/app/pics/a.png passes
    // with "pics" left over, while /data/app2/a.png differs at "app2". Nothing left over means the
    // path resolved to the data directory itself.
    const auto [baseEnd, resolvedAt] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    if (baseEnd != base.end() || resolvedAt == resolved.end())
        return refuse("a path that leaves the data directory through a link");
    return full;
}

bool Storage::DirExists(const std::string& dirPath) {
    auto full = FullPath(dirPath);
    std::error_code ec;
    // A refused path and a failed query both read as false; the error_code overload keeps the
    // query from throwing.
    return full && fs::is_directory(*full, ec);
}

bool Storage::FileExists(const std::string& filePath) {
    auto full = FullPath(filePath);
    std::error_code ec;
    return full && fs::is_regular_file(*full, ec);
}

void Storage::DirCreate(const std::string& dirPath) {
    auto full = FullPath(dirPath);
    if (!full) return;
    std::error_code ec;
    // A directory that already exists is not an error.
    fs::create_directories(*full, ec);
    if (ec) engine::Log::Error("Storage : cannot create " + *full + ": " + ec.message());
}

void Storage::DirDelete(const std::string& dirPath) {
    auto full = FullPath(dirPath);
    if (!full) return;
    std::error_code ec;
    // Removes the whole tree. A missing path is not an error, and links inside the tree are
    // removed without being followed.
    fs::remove_all(*full, ec);
    if (ec) engine::Log::Error("Storage : cannot delete " + *full + ": " + ec.message());
}

void Storage::DirReset(const std::string& dirPath) {
    // A regular file at this path is not deleted, since DirExists is false for it.
    if (DirExists(dirPath)) DirDelete(dirPath);
    DirCreate(dirPath);
}

engine::Routine Storage::DownloadFile(std::string url, std::string path) {
    auto full = FullPath(path);
    if (!full) co_return;
    HttpRequest req;
    req.url = url;
    req.purpose = HttpPurpose::Download;  // the download limits, not those of an API answer
    auto pending = HttpClient::Shared().Send(std::move(req));
    // The raw pointer stays valid during the wait because pending lives in the coroutine frame.
    co_await engine::Wait::Until([request = pending.get()] { return request->IsDone(); });
    const HttpResponse& response = pending->Response();
    if (!response.Ok()) {
        engine::Log::Error(ErrorText(response));
        co_return;
    }
    // std::async copies the path and the body, so the writing thread does not depend on the
    // response object.
    auto write = std::async(std::launch::async, WriteWhole, *full, response.body);
    co_await engine::Wait::Until([&write] { return Ready(write); });
    if (auto error = write.get(); !error.empty()) engine::Log::Error(error);
}

engine::Routine Storage::DownloadFile2(std::string url, std::string path) {
    auto full = FullPath(path);
    if (!full) co_return;
    std::error_code ec;
    fs::path target(*full);
    // Made before the request is sent, as the client is given the final file path.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    HttpRequest req;
    req.url = url;
    req.downloadTo = target;
    req.purpose = HttpPurpose::Download;
    auto pending = HttpClient::Shared().Send(std::move(req));
    co_await engine::Wait::Until([request = pending.get()] { return request->IsDone(); });
    const HttpResponse& response = pending->Response();
    // A failed transfer is not reported as a download.
    if (response.Ok()) engine::Log::Info("File downloaded: " + url + " -> " + *full);
    else engine::Log::Error("File download failed: " + url + " -> " + *full + " : " + ErrorText(response));
}

engine::Routine Storage::LoadTexture(std::string path, std::function<void(std::shared_ptr<Texture2D>)> onComplete) {
    auto full = FullPath(path);
    std::string fileUrl = "file://" + engine::Application::persistentDataPath + "/" + path;
    std::string bytes;
    std::string error;
    if (!full) {
        error = "refused path";
    } else {
        // The lambda owns a copy of the path, as it runs on another thread.
        auto read = std::async(std::launch::async, [file = *full] {
            std::ifstream in(file, std::ios::binary);
            return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
        });
        co_await engine::Wait::Until([&read] { return Ready(read); });
        bytes = read.get();
        // An empty file is reported in the same way as one that cannot be opened.
        if (bytes.empty()) error = "cannot read the file";
    }

    std::shared_ptr<Texture2D> texture;
    if (error.empty()) {
        // SDL does not copy this memory, so bytes must stay alive until the picture is loaded. The
        // 1 passed to IMG_Load_RW makes it close rw, also on failure.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
        // Gives every picture format the same 32-bit layout, which the copy below relies on.
        SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (argb) {
            texture = std::make_shared<Texture2D>();
            texture->width = argb->w;
            texture->height = argb->h;
            texture->pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
            SDL_LockSurface(argb);
            for (int y = 0; y < argb->h; ++y) {
                // Rows are copied one at a time because pitch may exceed the pixel bytes: 3 pixels
                // take 12 bytes, but the next row may start at 16.
                auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                std::copy(row, row + argb->w, texture->pixels.begin() + static_cast<ptrdiff_t>(y) * argb->w);
            }
            SDL_UnlockSurface(argb);
        } else {
            error = IMG_GetError();
        }
        if (argb) SDL_FreeSurface(argb);
        if (loaded) SDL_FreeSurface(loaded);
    }
    if (!texture) engine::Log::Error(error + " " + fileUrl);
    // Reached after a refused path, a failed read and a failed decode as well, so a waiting caller
    // gets its answer.
    if (onComplete) onComplete(texture);
}

}  // namespace VQX::Core
