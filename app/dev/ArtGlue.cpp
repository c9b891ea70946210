#include "app/dev/ArtGlue.h"

#include "art/ArtLibrary.h"
#include "art/SoundLibrary.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Pictures.h"

namespace parlor {

void InstallArtProviders() {
    engine::PictureSource::get = [](const std::string& name, int w, int h, int& outW, int& outH) -> const uint32_t* {
        const art::Bitmap* b = art::ArtLibrary::Get(name, w, h);
        if (!b || b->w <= 0 || b->h <= 0) return nullptr;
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
