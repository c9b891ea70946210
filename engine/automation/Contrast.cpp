// The `contrast` command: how well every label the player sees reads against what lies behind it.
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/automation/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

namespace engine {

using json = nlohmann::json;

namespace {
float GroupAlpha(const GameObject* o) {
    float a = 1;
    for (const GameObject* g = o; g; g = g->parent())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) a *= cg->alpha;
    return a;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Color FromArgb(uint32_t p) { return {((p >> 16) & 0xFF) / 255.f, ((p >> 8) & 0xFF) / 255.f, (p & 0xFF) / 255.f, 1}; }

bool IsBelow(const GameObject* o, const GameObject* ancestor) {
    for (const GameObject* p = o; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

}  // namespace

json Driver::Contrast() {
    RenderBackend* r = RenderBackend::current;
    if (!r) throw DriverError("no renderer: this build has no drawing backend");
    const Rect canvas{0, 0, Canvas::kWidth, Canvas::kHeight};
    RenderBackend::Pixels full;
    if (!r->DrawRegion(canvas, nullptr, full)) throw DriverError("this renderer cannot read its pixels back");
    auto order = EventSystem::DrawOrder();
    json labels = json::array(), below = json::array();
    for (std::size_t i = 0; i < order.size(); ++i) {
        GameObject* o = order[i];
        auto* t = o->GetComponent<Text>();
        if (!t || !t->enabled() || !o->activeInHierarchy()) continue;
        const float alpha = t->color.a * GroupAlpha(o);
        const std::string plain = t->PlainText();
        if (alpha <= 0.01f || plain.find_first_not_of(" \t\r\n") == std::string::npos) continue;
        Rect rect = Intersect(Intersect(Layout::RectOf(o), Layout::ClipOf(o)), canvas);
        if (rect.w < 1 || rect.h < 1) continue;
        RenderBackend::Pixels behind;
        if (!r->DrawRegion(rect, o, behind) || behind.w <= 0 || behind.h <= 0) continue;
        // The glyphs are where the frame differs from the frame without the label; what lies
        // under them there is the background they are read against.
        std::vector<Color> under;
        float sumX = 0, sumY = 0;
        for (int y = 0; y < behind.h; ++y)
            for (int x = 0; x < behind.w; ++x) {
                uint32_t a = full.argb[static_cast<size_t>(behind.y + y) * full.w + behind.x + x];
                uint32_t b = behind.argb[static_cast<size_t>(y) * behind.w + x];
                int d = 0;
                for (int sh = 0; sh <= 16; sh += 8) d = std::max(d, std::abs(static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF)));
                if (d > 8) {
                    under.push_back(FromArgb(b));
                    sumX += static_cast<float>(behind.x + x);
                    sumY += static_cast<float>(behind.y + y);
                }
            }
        if (under.empty()) continue;  // nothing of it shows
        // A label under something drawn later (a dimmer, a window) is not what the player reads
        // now; where its glyphs are, not its box, decides (a box may span a whole wheel).
        const float n = static_cast<float>(under.size());
        const Vector2 mid{(sumX / n + 0.5f) / full.scale, Canvas::kHeight - (sumY / n + 0.5f) / full.scale};
        bool covered = false;
        for (std::size_t j = i + 1; j < order.size() && !covered; ++j) {
            GameObject* later = order[j];
            auto* img = later->GetComponent<Image>();
            if (!img || !img->enabled() || IsBelow(later, o)) continue;
            if (img->color.a * GroupAlpha(later) < 0.3f) continue;
            covered = Intersect(Layout::RectOf(later), Layout::ClipOf(later)).Contains(mid);
        }
        if (covered) continue;
        std::vector<Color> inks;
        for (const TextRun& run : t->Runs())
            if (run.text.find_first_not_of(" \t\r\n") != std::string::npos) {
                Color c = run.hasColor ? run.color : t->color;
                c.a = alpha;
                if (std::find(inks.begin(), inks.end(), c) == inks.end()) inks.push_back(c);
            }
        // The worst ink, read over the tenth-worst part of its background: a few stray pixels
        // do not fail a label, a patch it cannot be read on does.
        float ratio = 21;
        for (const Color& ink : inks) {
            std::vector<float> ratios;
            ratios.reserve(under.size());
            for (const Color& bg : under) ratios.push_back(ContrastRatio(Over(ink, bg), bg));
            auto nth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
            std::nth_element(ratios.begin(), nth, ratios.end());
            ratio = std::min(ratio, *nth);
        }
        const float size = r->DrawnTextSize(*o);
        const bool disabled = Selectable::DrawsDisabled(o);
        const float need = NeededContrast(size, disabled);
        json entry{{"path", o->Path()}, {"text", plain}, {"ratio", std::round(ratio * 100) / 100}, {"need", need}, {"size", size},
                   {"disabled", disabled}};
        if (ratio < need) below.push_back(entry);
        labels.push_back(std::move(entry));
    }
    r->Render();  // the surface holds whole frames again
    return Answer({{"labels", labels}, {"below", below}});
}

}  // namespace engine
