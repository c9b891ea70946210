#pragma once
#include <string>

namespace VQX::Core::Android {

// The listener handed to the native dialog; the library calls it on an Android thread, so it only logs.
class DialogBoxCallbackListener {
public:
    static constexpr const char* kInterfaceName = "com.vorquil.vqx.androidlib.DialogBoxCallbackListener";
    void OnButtonClicked(const std::string& name) const;
};

// The Android library's own dialog box.
class DialogBox {
public:
    static constexpr const char* kClassName = "com.vorquil.vqx.androidlib.DialogBox";
    static void Show(const std::string& message, const std::string& yes, const std::string& no);
};

}  // namespace VQX::Core::Android
