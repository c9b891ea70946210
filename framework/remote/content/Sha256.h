#pragma once
#include <filesystem>
#include <string>

namespace VQX::RemoteContent {

// The SHA-256 of a file's bytes as lower-case hex; false when the file cannot be read.
bool FileSha256(const std::filesystem::path& file, std::string& hex);

}  // namespace VQX::RemoteContent
