#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/http/HttpClient.h"

namespace VQX::Core {

// One-line web requests; the caller waits on the pending request (IsDone, then Response).
class Network {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    // Certificate verification stays on.
    static std::shared_ptr<PendingRequest> GET(const std::string& url);
    // Posts the fields form-encoded.
    static std::shared_ptr<PendingRequest> POST(const std::string& url, const Form& form);
};

}  // namespace VQX::Core
