#include "framework/analytics/JsonLinesLog.h"

#include <fstream>
#include <system_error>

#include "engine/log/Log.h"

namespace VQX::Analytics {

JsonLinesLog::JsonLinesLog(std::filesystem::path file, std::uintmax_t rotateBytes)
    : file_(std::move(file)), rotateBytes_(rotateBytes) {}

bool JsonLinesLog::Append(const nlohmann::json& record) {
    if (file_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const auto size = std::filesystem::file_size(file_, ec);
    if (!ec && size >= rotateBytes_) {
        // One older generation is kept, so the log stays bounded on a device that runs for years.
        std::filesystem::rename(file_, std::filesystem::path(file_.string() + ".1"), ec);
    }
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    // Invalid UTF-8 in a caller's text is replaced rather than failing the whole record.
    out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (out) return true;
    if (!reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::Warning("Analytics : could not write to " + file_.filename().string());
    }
    return false;
}

}  // namespace VQX::Analytics
