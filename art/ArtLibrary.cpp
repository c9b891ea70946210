#include "art/ArtLibrary.h"

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "art/ArtCatalog.h"
#include "art/Canvas.h"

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
        detail::AddTicTacToe(entries);
        detail::AddSnakes(entries);
        detail::AddLudo(entries);
        detail::AddEmoji(entries);
        detail::AddEffects(entries);
        detail::AddSudoku(entries);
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
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        std::list<Key>::iterator age;
    };
    std::mutex mutex;
    std::map<Key, Entry, std::less<>> bitmaps;
    std::list<Key> lru;  // most recently used first
    std::size_t bytes = 0;
    std::size_t budget = ArtLibrary::kDefaultCacheBudgetBytes;

    static std::size_t SizeOf(const Bitmap& b) { return b.px.size() * sizeof(uint32_t); }
    // Drops the least recently used pictures until `limit` holds.
    void Trim(std::size_t limit) {
        while (bytes > limit && !lru.empty()) {
            auto it = bitmaps.find(lru.back());
            bytes -= SizeOf(*it->second.bitmap);
            bitmaps.erase(it);
            lru.pop_back();
        }
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::shared_ptr<const Bitmap> PaintPicture(const detail::ArtEntry& entry, int w, int h) {
    if (static_cast<long>(w) * h < ArtLibrary::kBandMinPixels) {
        Canvas canvas(w, h);
        entry.draw(canvas);
        return std::make_shared<const Bitmap>(canvas.ToBitmap());
    }
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->w = w;
    bitmap->h = h;
    bitmap->px.assign(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; y += ArtLibrary::kBandRows) {
        Canvas band(w, h, y, std::min(h, y + ArtLibrary::kBandRows));
        entry.draw(band);
        band.WriteRows(*bitmap);
    }
    return bitmap;
}

}  // namespace

std::shared_ptr<const Bitmap> ArtLibrary::Get(std::string_view name, int w, int h) {
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || static_cast<long>(w) * h > kMaxPixels) return nullptr;
    const detail::ArtEntry* entry = Reg().Find(name);
    if (!entry) return nullptr;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto key = std::make_tuple(entry->name, w, h);
    if (auto it = cache.bitmaps.find(key); it != cache.bitmaps.end()) {
        cache.lru.splice(cache.lru.begin(), cache.lru, it->second.age);
        return it->second.bitmap;
    }
    auto bitmap = PaintPicture(*entry, w, h);
    const std::size_t size = Cache::SizeOf(*bitmap);
    // One picture bigger than the whole budget is handed out without being kept.
    if (size > cache.budget) return bitmap;
    cache.Trim(cache.budget - size);
    cache.lru.push_front(key);
    cache.bitmaps.emplace(std::move(key), Cache::Entry{bitmap, cache.lru.begin()});
    cache.bytes += size;
    return bitmap;
}

void ArtLibrary::SetCacheBudget(std::size_t bytes) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.budget = bytes;
    cache.Trim(bytes);
}

std::size_t ArtLibrary::CacheBudget() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.budget;
}

std::size_t ArtLibrary::CacheBytes() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.bytes;
}

std::size_t ArtLibrary::CacheCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.bitmaps.size();
}

void ArtLibrary::ClearCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.bitmaps.clear();
    cache.lru.clear();
    cache.bytes = 0;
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
