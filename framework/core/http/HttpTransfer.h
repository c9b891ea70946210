#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/core/http/HttpTypes.h"

namespace VQX::Core {

// Runs one request to its end on the calling thread with libcurl.
class HttpTransfer {
public:
    using AbortCheck = std::function<bool()>;
    using ProgressSink = std::function<void(int64_t now, int64_t total)>;

    // Never throws for transport trouble: every failure comes back as the response's error text.
    static HttpResponse Perform(const HttpRequest& req, const AbortCheck& shouldAbort = {},
                                const ProgressSink& progress = {});

    static void GlobalInit();
    static std::string Escape(std::string_view text);
};

}  // namespace VQX::Core
