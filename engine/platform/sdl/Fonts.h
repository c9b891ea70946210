#pragma once
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// DejaVu Sans faces opened per (bold, italic, pixel size), shared by every renderer.
class Fonts {
public:
    static inline std::string directory = "/usr/share/fonts/truetype/dejavu/";
    // Null when the face cannot be opened (reported once on stderr).
    static TTF_Font* Get(bool bold, bool italic, int pixelSize);
    static void CloseAll();

private:
    // Every size of a face is opened from one copy of its file in memory: opening
    // from the file reads it again in thousands of small seeks and reads per size.
    static const std::vector<char>* FileBytes(const std::string& path);
    // Never destroyed: what is open stays open, and reachable, until CloseAll or the process ends.
    static std::map<std::tuple<bool, bool, int>, TTF_Font*>& Open();
    static std::map<std::string, std::vector<char>>& Files();
    static inline bool reported_ = false;
};

}  // namespace engine
