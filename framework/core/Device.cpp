/*
 * Names the machine the app runs on and sorts model names into device types. ModelName tries its
 * sources in order and takes the first that is not blank, and TypeForModel works on whatever name
 * the caller passes in.
 */
#include "framework/core/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Settings.h"

namespace VQX::Core {

namespace {
std::string Trim(std::string s) {
    // The unsigned char parameter matters: std::isspace is undefined for negative char values.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() turns the reverse position into the one just past the last non-blank character.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::string Device::ModelName() {
    std::string configured = Trim(engine::Settings::GetString("device_model"));
    if (!configured.empty()) return configured;

    std::ifstream dmi("/sys/devices/virtual/dmi/id/product_name");
    std::string product;
    if (dmi && std::getline(dmi, product)) {
        product = Trim(product);
        // A blank product name falls through to uname.
        if (!product.empty()) return product;
    }

    utsname u{};
    if (uname(&u) == 0) return Trim(std::string(u.sysname) + " " + u.machine);
    return "Unknown";
}

DeviceType Device::TypeForModel(const std::string& modelName) {
    std::string model = Lower(modelName);
    // Tested first, so a name containing both words counts as FireTv. AppleTv is never returned.
    if (model.find("aft") != std::string::npos) return DeviceType::FireTv;
    if (model.find("microsoft") != std::string::npos) return DeviceType::Windows;
    return DeviceType::Mobile;
}

}  // namespace VQX::Core
