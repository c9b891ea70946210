#include "app/dev/ArtGlue.h"

#include "art/ArtLibrary.h"
#include "art/SoundLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/platform/Pictures.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace parlor {

namespace {
// Big pictures (backgrounds, boards) take tens of milliseconds to paint; a returning
// player gets them from a file in the data directory instead. Small ones are cheaper
// to paint than to read.
constexpr long kDiskCacheMinPixels = 256 * 256;

// The picture handed out last: the engine copies it before it asks again, so one is all that is held here.
std::shared_ptr<const art::Bitmap>& LastHandedOut() {
    static std::shared_ptr<const art::Bitmap> last;
    return last;
}

// The cache belongs to one build of the program: a rebuilt art library paints anew.
std::string BuildStamp() {
    struct stat st {};
    if (stat("/proc/self/exe", &st) != 0) return "0";
    return std::to_string(static_cast<long long>(st.st_mtime)) + "-" + std::to_string(static_cast<long long>(st.st_size));
}

std::filesystem::path CacheFile(const std::string& name, int w, int h) {
    static const std::string stamp = BuildStamp();
    // The file name is a hash, so no picture name can point outside the cache folder.
    char key[64];
    std::snprintf(key, sizeof key, "%016zx-%dx%d.argb", std::hash<std::string>{}(name + "|" + stamp), w, h);
    return std::filesystem::path(engine::Application::persistentDataPath) / "cache" / "art" / key;
}

std::shared_ptr<const art::Bitmap> ReadCached(const std::filesystem::path& file, int w, int h) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    int32_t hdr[2] = {0, 0};
    in.read(reinterpret_cast<char*>(hdr), sizeof hdr);
    if (!in || hdr[0] != w || hdr[1] != h) return nullptr;
    auto c = std::make_shared<art::Bitmap>();
    c->w = w;
    c->h = h;
    c->px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    in.read(reinterpret_cast<char*>(c->px.data()), static_cast<std::streamsize>(c->px.size() * sizeof(uint32_t)));
    if (!in) return nullptr;
    return c;
}

void WriteCached(const std::filesystem::path& file, const art::Bitmap& b) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written aside and renamed, so a crash never leaves a torn picture behind.
    auto tmp = file;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        int32_t hdr[2] = {b.w, b.h};
        out.write(reinterpret_cast<const char*>(hdr), sizeof hdr);
        out.write(reinterpret_cast<const char*>(b.px.data()), static_cast<std::streamsize>(b.px.size() * sizeof(uint32_t)));
        if (!out) return;
    }
    std::filesystem::rename(tmp, file, ec);
}
}  // namespace

void InstallArtProviders() {
    // The generated-picture cache mostly spares repainting small pictures; big ones come back from disk.
    const double mib = engine::Settings::GetDouble("art_cache_mib", static_cast<double>(art::ArtLibrary::kDefaultCacheBudgetBytes) / (1 << 20));
    if (std::isfinite(mib) && mib >= 0 && mib <= 64 * 1024) art::ArtLibrary::SetCacheBudget(static_cast<std::size_t>(mib * (1 << 20)));
    engine::PictureSource::get = [](const std::string& name, int w, int h, int& outW, int& outH) -> const uint32_t* {
        bool big = static_cast<long>(w) * h >= kDiskCacheMinPixels && !engine::Application::persistentDataPath.empty();
        std::filesystem::path file;
        std::shared_ptr<const art::Bitmap> b;
        if (big && art::ArtLibrary::Has(name)) {
            file = CacheFile(name, w, h);
            b = ReadCached(file, w, h);
        }
        if (!b) {
            b = art::ArtLibrary::Get(name, w, h);
            if (!b || b->w <= 0 || b->h <= 0) return nullptr;
            if (!file.empty() && b->w == w && b->h == h) WriteCached(file, *b);
        }
        LastHandedOut() = b;
        outW = b->w;
        outH = b->h;
        return b->px.data();
    };
    engine::PictureSource::naturalSize = [](const std::string& name, int& w, int& h) {
        auto [nw, nh] = art::ArtLibrary::NaturalSize(name);
        w = nw;
        h = nh;
        return nw > 0 && nh > 0;
    };
    engine::SoundSource::get = [](const std::string& name, engine::PcmView& out) {
        const art::PcmClip* c = art::SoundLibrary::Get(name);
        if (!c || c->samples.empty()) return false;
        out = {c->samples.data(), c->samples.size(), c->sampleRate};
        return true;
    };
    engine::AudioClip::lengthProvider = [](const std::string& name) -> float {
        const art::PcmClip* c = art::SoundLibrary::Get(name);
        return c ? static_cast<float>(c->Length()) : 0.5f;
    };
}

}  // namespace parlor
