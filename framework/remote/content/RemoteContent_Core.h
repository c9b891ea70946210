#pragma once
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Event.h"
#include "framework/core/Module.h"

namespace VQX::RemoteContent {

// Base of the remote-content module: the installed module, whether its catalogue is ready,
// and the overall progress of a download of several keys.
class RemoteContent_Core : public Core::Module {
public:
    RemoteContent_Core();
    ~RemoteContent_Core() override;

    static RemoteContent_Core* Instance() { return instance_; }
    static bool IsInitialized() { return initialized_; }
    // Percent, 0 to 100, while DownloadContent runs.
    static inline engine::Event<float> OnDownloadProgress;

    virtual engine::Routine DownloadContent(std::vector<std::string> keys) = 0;
    // Runs the installed module's DownloadContent and waits for it; ends at once without a module.
    static engine::Routine DownloadContentAsync(std::vector<std::string> keys);

    static void Reset();

protected:
    static inline bool initialized_ = false;

private:
    static inline RemoteContent_Core* instance_ = nullptr;
};

}  // namespace VQX::RemoteContent
