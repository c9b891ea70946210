#pragma once
#include <string>

namespace Online {

// The desktop's stand-in for the system share sheet: the text goes to the clipboard
// (when a window is up) and is kept for whoever asks what was shared last.
void ShareText(const std::string& text);
const std::string& LastSharedText();

}  // namespace Online
