/*
 * Completes a request's limits before it is sent. A value above 0 set by the caller stays; others
 * come from the settings, with separate time and size limits for downloads and for ordinary
 * answers.
 */
#include "framework/core/http/HttpLimits.h"

#include <cmath>

#include "engine/core/Settings.h"

namespace VQX::Core {
namespace {

// A setting that is missing, not a number, not above 0 or absurdly large keeps the default.
double Positive(const char* key, double def, double max) {
    const double v = engine::Settings::GetDouble(key, def);
    return std::isfinite(v) && v > 0 && v <= max ? v : def;
}

}  // namespace

void HttpLimits::Apply(HttpRequest& request) {
    const bool download = request.purpose == HttpPurpose::Download;
    if (request.timeoutMs <= 0) {
        // Seconds become milliseconds: the default 30 gives 30000, and the download default 1800
        // gives 1800000. A download setting may reach seven days, others one day; anything larger
        // falls back to the default.
        const double seconds = download ? Positive(kDownloadTimeoutSetting, kDownloadTimeoutSeconds, 7 * 86400.0)
                                        : Positive(kTimeoutSetting, kTimeoutSeconds, 86400.0);
        request.timeoutMs = static_cast<long>(std::lround(seconds * 1000));
    }
    if (request.lowSpeedBytesPerSecond <= 0)
        request.lowSpeedBytesPerSecond = static_cast<long>(Positive(kLowSpeedBytesSetting, kLowSpeedBytesPerSecond, 1e9));
    if (request.lowSpeedSeconds <= 0)
        request.lowSpeedSeconds = static_cast<long>(std::lround(Positive(kLowSpeedSecondsSetting, kLowSpeedSeconds, 86400.0)));
    if (request.maxBodyBytes <= 0) {
        const double mib = download ? Positive(kMaxDownloadSetting, kMaxDownloadMiB, 1024.0 * 1024)
                                    : Positive(kMaxResponseSetting, kMaxResponseMiB, 1024.0 * 1024);
        // MiB to bytes, fractions allowed: 0.5 gives 524288.
        request.maxBodyBytes = static_cast<int64_t>(mib * 1024 * 1024);
    }
    if (request.caFile.empty()) request.caFile = engine::Settings::GetString(kCaFileSetting);
}

}  // namespace VQX::Core
