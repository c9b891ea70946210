/*
 * Asks the Android library to show a dialog, passing a listener by interface name, the message and
 * two button labels. Show returns no answer, and failures are only logged; a click comes back
 * separately through OnButtonClicked.
 */
#include "framework/core/android/DialogBox.h"

#include <exception>

#include "engine/log/Log.h"
#include "framework/core/android/JavaClass.h"

namespace VQX::Core::Android {

void DialogBoxCallbackListener::OnButtonClicked(const std::string& name) const { engine::Log::Info("Hi From Java " + name); }

void DialogBox::Show(const std::string& message, const std::string& yes, const std::string& no) {
    // One handle serves all calls; it is created on the first Show.
    static const JavaClass dialog(kClassName);
    try {
        // The listener travels as the interface it implements; the runtime binds its OnButtonClicked.
        dialog.CallStatic("ShowDialogBox", nlohmann::json::array({{{"listener", DialogBoxCallbackListener::kInterfaceName}}, message, yes, no}));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DialogBox.Show : ") + e.what());
    } catch (...) {
        engine::Log::Error("DialogBox.Show : unknown exception");
    }
}

}  // namespace VQX::Core::Android
