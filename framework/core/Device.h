#pragma once
#include <string>

#include "framework/core/DeviceType.h"

namespace VQX::Core {

// What the operating system tells about the machine the app runs on.
class Device {
public:
    // The setting "device_model" when set; otherwise the DMI product name, or the uname system and machine.
    static std::string ModelName();
    // The model name's rule: "aft" anywhere (any case) is a Fire TV, then "microsoft" is Windows, else Mobile.
    static DeviceType TypeForModel(const std::string& modelName);
};

}  // namespace VQX::Core
