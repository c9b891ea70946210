/*
 * Serves pictures by name, painting one the first time a size is asked for and handing out the
 * stored bitmap after that. The registry is built once on first use and only read afterwards, so
 * lookups take no lock, while the bitmap cache changes at run time and is guarded by its mutex.
 */
#include "art/ArtLibrary.h"

#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "art/ArtCatalog.h"

namespace art {
namespace {

struct Registry {
    detail::ArtList entries;
    std::unordered_map<std::string, std::size_t> byName;

    Registry() {
        detail::AddDice(entries);
        detail::AddTokens(entries);
        detail::AddPieces(entries);
        detail::AddAvatars(entries);
        detail::AddFlags(entries);
        detail::AddIcons(entries);
        detail::AddBackgrounds(entries);
        detail::AddBoards(entries);
        detail::AddSnakes(entries);
        detail::AddLudo(entries);
        detail::AddEmoji(entries);
        detail::AddEffects(entries);
        detail::AddSudoku(entries);
        // emplace keeps the first index for a repeated name, so a later duplicate still shows up
        // in Names() but Find never returns it.
        for (std::size_t i = 0; i < entries.size(); ++i) byName.emplace(entries[i].name, i);
    }
    const detail::ArtEntry* Find(std::string_view name) const {
        auto it = byName.find(std::string(name));
        return it == byName.end() ? nullptr : &entries[it->second];
    }
};

const Registry& Reg() {
    static const Registry reg;
    return reg;
}

struct Cache {
    std::mutex mutex;
    // Bitmaps are never dropped: the renderer keeps raw pointers to their pixels.
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<Bitmap>, std::less<>> bitmaps;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

const Bitmap* ArtLibrary::Get(std::string_view name, int w, int h) {
    // The area limit also applies within the side limit: 4096 x 2025 is exactly kMaxPixels and
    // passes, 4096 x 2026 does not.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || static_cast<long>(w) * h > kMaxPixels) return nullptr;
    const detail::ArtEntry* entry = Reg().Find(name);
    if (!entry) return nullptr;
    Cache& cache = TheCache();
    // Held while painting too, so two threads asking for the same picture never paint it twice. A
    // draw function must not call Get, as this mutex is not recursive.
    std::lock_guard lock(cache.mutex);
    auto key = std::make_tuple(entry->name, w, h);
    auto it = cache.bitmaps.find(key);
    if (it != cache.bitmaps.end()) return it->second.get();
    Canvas canvas(w, h);
    entry->draw(canvas);
    auto bitmap = std::make_unique<Bitmap>(canvas.ToBitmap());
    // Taken before the move below, which leaves `bitmap` empty.
    const Bitmap* result = bitmap.get();
    cache.bitmaps.emplace(std::move(key), std::move(bitmap));
    return result;
}

bool ArtLibrary::Has(std::string_view name) { return Reg().Find(name) != nullptr; }

std::vector<std::string> ArtLibrary::Names() {
    std::vector<std::string> names;
    names.reserve(Reg().entries.size());
    for (const auto& e : Reg().entries) names.push_back(e.name);
    return names;
}

std::pair<int, int> ArtLibrary::NaturalSize(std::string_view name) {
    const detail::ArtEntry* entry = Reg().Find(name);
    if (!entry) return {0, 0};
    return {entry->naturalW, entry->naturalH};
}

}  // namespace art
