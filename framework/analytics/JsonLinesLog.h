#pragma once
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

namespace VQX::Analytics {

// An append-only file of JSON records, one per line, moved aside to "<file>.1" when it grows past a size.
class JsonLinesLog {
public:
    static constexpr std::uintmax_t kDefaultRotateBytes = 4u << 20;

    // `file` empty: nothing is written.
    explicit JsonLinesLog(std::filesystem::path file, std::uintmax_t rotateBytes = kDefaultRotateBytes);

    // False when the record could not be written; the first failure is logged.
    bool Append(const nlohmann::json& record);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::uintmax_t rotateBytes_;
    bool reportedFailure_ = false;
};

}  // namespace VQX::Analytics
