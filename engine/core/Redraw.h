#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// A running digest of what a frame would draw. Components add the fields the
// renderers read; two equal digests mean the same picture.
class DrawnState {
public:
    void Add(std::uint64_t v) {
        // One multiply per word keeps the walk of a big tree cheap; 64 bits keep collisions out of reach.
        h_ = (h_ ^ v) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 29;
    }
    // Plain bytes (a transform), a word at a time.
    void AddBytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, b + i, 8);
            Add(w);
        }
        if (i < n) {
            std::uint64_t w = 0;
            std::memcpy(&w, b + i, n - i);
            Add(w);
        }
    }
    void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    void Add(bool v) { Add(static_cast<std::uint64_t>(v ? 0xB1 : 0xB0)); }
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(const void* p) { Add(reinterpret_cast<std::uintptr_t>(p)); }
    void Add(const std::string& s);
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

// Whether the window has to draw again. The picture changes when the drawn state
// of the live tree changes (activity, transforms, sprites, colours, texts, fills,
// particles, the screen size) or when something outside the tree asks for it
// (the window was exposed, a picture was made anew). Frames that change nothing
// are not drawn.
class Redraw {
public:
    // Something the drawn state cannot show changed; the next frame draws.
    static void Request() { requested_ = true; }
    // True when the frame must be drawn: asked for, or the tree draws differently
    // from the last drawn frame. Walks the live tree once.
    static bool Needed();
    // The frame was drawn as the tree stands now.
    static void Drawn();
    // The digest of the live tree as it would be drawn now.
    static std::uint64_t Digest();
    static void Reset() {
        requested_ = true;
        haveLast_ = false;
    }

private:
    static inline bool requested_ = true;
    static inline bool haveLast_ = false;
    static inline std::uint64_t last_ = 0;
    static inline std::uint64_t current_ = 0;
};

}  // namespace engine
