#include "engine/world/WorldObjects.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Vector2 CameraPos(const Camera& c) {
    auto& p = c.gameObject().rect.localPosition;
    return {p.x, p.y};
}
Vector2 WorldPosOf(const GameObject& o) {
    Vector2 p{0, 0};
    for (const GameObject* g = &o; g; g = g->parent()) {
        p.x += g->rect.localPosition.x;
        p.y += g->rect.localPosition.y;
    }
    return p;
}
}  // namespace

Vector2 Camera::WorldToCanvas(Vector2 w) const {
    Vector2 cam = CameraPos(*this);
    float k = UnitsPerWorld();
    // The camera's position maps to (540, 960). At 100 units per world unit, a point 2 to its
    // right lands at x = 740.
    return {540 + (w.x - cam.x) * k, 960 + (w.y - cam.y) * k};
}

Vector2 Camera::CanvasToWorld(Vector2 c) const {
    Vector2 cam = CameraPos(*this);
    float k = UnitsPerWorld();
    return {cam.x + (c.x - 540) / k, cam.y + (c.y - 960) / k};
}

Vector2 BoxCollider2D::WorldCenter() const { return WorldPosOf(gameObject()) + offset; }

bool BoxCollider2D::ContainsWorld(Vector2 w) const {
    Vector2 c = WorldCenter();
    auto& s = gameObject().rect.localScale;
    // The absolute scale keeps the half sizes positive for mirrored objects. Points exactly on an
    // edge count as inside.
    float hw = size.x * std::abs(s.x) / 2, hh = size.y * std::abs(s.y) / 2;
    return w.x >= c.x - hw && w.x <= c.x + hw && w.y >= c.y - hh && w.y <= c.y + hh;
}

// Restarts the clock and fires the burst again; particles still alive are kept.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Emit(int n) {
    // Visual only: its own generator keeps effects from shifting the game's random draws.
    static std::uint32_t state = 12345;
    auto next = [] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < n; ++i) {
        Particle p;
        float ang = next() * 6.2831853f;
        float sp = startSpeed * (0.5f + next());
        // The extra half of startSpeed tilts the spray upwards.
        p.velocity = {std::cos(ang) * sp, std::sin(ang) * sp + startSpeed * 0.5f};
        p.lifetime = startLifetime * (0.6f + 0.8f * next());
        p.size = startSize * (0.6f + 0.8f * next());
        p.color = palette.empty() ? Color::White() : palette[static_cast<size_t>(next() * static_cast<float>(palette.size())) % palette.size()];
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    if (rateOverTime > 0) {
        // Fractions carry over between frames: a rate of 30 with dt = 0.05 gives 1.5, so one
        // particle is emitted and 0.5 stays owed. Truncating without this would lose slow streams
        // entirely.
        emitDebt_ += rateOverTime * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    if (elapsed_ >= duration) {
        if (loop) {
            elapsed_ = 0;
            Emit(burstCount);
        } else {
            playing_ = false;
        }
    }
}

}  // namespace engine

namespace engine {

void Camera::AddDrawnState(DrawnState& d) const {
    d.Add(orthographicSize);
    d.Add(backgroundColor);
    d.Add(main.get() == this);
}

void SpriteRenderer::AddDrawnState(DrawnState& d) const {
    d.Add(sprite);
    d.Add(color);
    d.Add(size.x);
    d.Add(size.y);
    d.Add(sortingOrder);
    d.Add(flipX);
    d.Add(flipY);
}

void LineRenderer::AddDrawnState(DrawnState& d) const {
    d.Add(static_cast<std::uint64_t>(positions.size()));
    for (auto& p : positions) {
        d.Add(p.x);
        d.Add(p.y);
    }
    d.Add(startWidth);
    d.Add(endWidth);
    d.Add(startColor);
    d.Add(endColor);
    d.Add(sortingOrder);
    d.Add(useWorldSpace);
}

void ParticleSystem::AddDrawnState(DrawnState& d) const {
    d.Add(sortingOrder);
    d.Add(static_cast<std::uint64_t>(particles_.size()));
    for (auto& p : particles_) {
        d.Add(p.position.x);
        d.Add(p.position.y);
        d.Add(p.age);
    }
}

}  // namespace engine
