#include "games/ludo/menu/Share.h"

#include <SDL.h>

#include "engine/process/ProcessReset.h"
#include "engine/log/Log.h"

namespace Online {

namespace {
std::string& Last() {
    static std::string text;
    return text;
}
}  // namespace

void ShareText(const std::string& text) {
    Last() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::Warning(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
    engine::Log::Info("Shared: " + text);
}

const std::string& LastSharedText() { return Last(); }

}  // namespace Online

PARLOR_PROCESS_RESET("ludo: shared text", Games, Online::Last().clear())
