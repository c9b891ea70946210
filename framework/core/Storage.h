#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/Texture2D.h"

namespace VQX::Core {

// File operations rooted in the app's persistent data directory; every path is relative to it.
// A path that is absolute, climbs out with "..", names the data directory itself ("", ".") or
// leads out of it through a symbolic link is refused (logged, nothing touched).
class Storage {
public:
    // persistentDataPath + "/" + relative path; nullopt for a refused path.
    static std::optional<std::string> FullPath(const std::string& relativePath);

    static bool DirExists(const std::string& dirPath);
    static bool FileExists(const std::string& filePath);
    static void DirCreate(const std::string& dirPath);
    // Failures are logged and swallowed.
    static void DirDelete(const std::string& dirPath);
    static void DirReset(const std::string& dirPath);

    // GET the address and write the whole body to the file; on failure log the error and write nothing.
    static engine::Routine DownloadFile(std::string url, std::string path);
    // Streams the address straight into the file and logs "File downloaded: " on success.
    static engine::Routine DownloadFile2(std::string url, std::string path);
    // Decodes the file as a picture; onComplete gets nullptr when it cannot be read.
    static engine::Routine LoadTexture(std::string path, std::function<void(std::shared_ptr<Texture2D>)> onComplete);
};

}  // namespace VQX::Core
