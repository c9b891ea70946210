#include "framework/remote/content/RemoteContent_Core.h"
#include "engine/process/ProcessReset.h"

namespace VQX::RemoteContent {

RemoteContent_Core::RemoteContent_Core() { instance_ = this; }

RemoteContent_Core::~RemoteContent_Core() {
    // A replaced module destroyed late must not clear its successor.
    if (instance_ == this) instance_ = nullptr;
}

engine::Routine RemoteContent_Core::DownloadContentAsync(std::vector<std::string> keys) {
    if (RemoteContent_Core* module = instance_) co_await module->DownloadContent(std::move(keys));
}

void RemoteContent_Core::Reset() {
    initialized_ = false;
    OnDownloadProgress.RemoveAllListeners();
}

}  // namespace VQX::RemoteContent

PARLOR_PROCESS_RESET("remote content", Framework, VQX::RemoteContent::RemoteContent_Core::Reset())
