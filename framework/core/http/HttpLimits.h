#pragma once
#include <cstdint>

#include "framework/core/http/HttpTypes.h"

namespace VQX::Core {

// Operator settings that bound every transfer, with the defaults used when a setting is absent or out of range.
struct HttpLimits {
    static constexpr const char* kTimeoutSetting = "http_timeout_seconds";                  // API answers, whole transfer
    static constexpr const char* kDownloadTimeoutSetting = "http_download_timeout_seconds"; // downloads, whole transfer
    static constexpr const char* kLowSpeedBytesSetting = "http_low_speed_bytes_per_second";
    static constexpr const char* kLowSpeedSecondsSetting = "http_low_speed_seconds";
    static constexpr const char* kMaxResponseSetting = "http_max_response_mib";
    static constexpr const char* kMaxDownloadSetting = "http_max_download_mib";
    static constexpr const char* kCaFileSetting = "http_ca_file";

    static constexpr double kTimeoutSeconds = 30;
    static constexpr double kDownloadTimeoutSeconds = 1800;
    static constexpr long kLowSpeedBytesPerSecond = 100;
    static constexpr long kLowSpeedSeconds = 20;
    static constexpr double kMaxResponseMiB = 1;
    static constexpr double kMaxDownloadMiB = 64;

    // Fills every limit the caller left at 0 from the settings for the request's purpose, and the CA file.
    // Call on the main thread (the settings are not guarded).
    static void Apply(HttpRequest& request);
};

}  // namespace VQX::Core
