#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Orthographic camera: 1 world unit = 100 canvas units at the reference size.
class Camera : public Component {
    PARLOR_COMPONENT(Camera)
public:
    float orthographicSize = 9.6f;  // half the visible height, world units
    Color backgroundColor = Color::Rgb(0x1B2A41);
    static inline Ref<Camera> main;
    void Awake() override {
        if (!main) main = Ref<Camera>(this);
    }
    float UnitsPerWorld() const { return 1920.f / (2 * orthographicSize); }
    void AddDrawnState(DrawnState& d) const override;
    Vector2 WorldToCanvas(Vector2 w) const;
    Vector2 CanvasToWorld(Vector2 c) const;
};

class SpriteRenderer : public Component {
    PARLOR_COMPONENT(SpriteRenderer)
public:
    std::string sprite;
    Color color = Color::White();
    Vector2 size{1, 1};  // world units
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    nlohmann::json Describe() const override { return {{"sprite", sprite}, {"sortingOrder", sortingOrder}}; }
    void AddDrawnState(DrawnState& d) const override;
};

class LineRenderer : public Component {
    PARLOR_COMPONENT(LineRenderer)
public:
    std::vector<Vector3> positions;  // world units
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    int sortingOrder = 0;
    bool useWorldSpace = true;
    void SetPositions(std::vector<Vector3> p) { positions = std::move(p); }
    int positionCount() const { return static_cast<int>(positions.size()); }
    void AddDrawnState(DrawnState& d) const override;
};

// The test box is aligned to the axes; rotation plays no part in it.
class BoxCollider2D : public Component {
    PARLOR_COMPONENT(BoxCollider2D)
public:
    Vector2 size{1, 1};
    Vector2 offset{0, 0};
    bool ContainsWorld(Vector2 w) const;
    Vector2 WorldCenter() const;
};

// A small burst-and-stream particle effect, simulated on scaled time.
class ParticleSystem : public Component {
    PARLOR_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 0.2f;
        Color color;
    };
    // Limits how long emission lasts, not how long particles live, so some can remain after
    // isPlaying turns false.
    float duration = 1;
    // Each particle gets this times a random factor from 0.6 to just under 1.4.
    float startLifetime = 1;
    float startSpeed = 3;
    float startSize = 0.2f;
    float gravity = 4;
    int burstCount = 30;
    // Particles per unit of scaled time; at zero only the bursts emit.
    float rateOverTime = 0;
    bool loop = false;
    // Read once in Awake, so setting it later does not start the effect.
    bool playOnAwake = false;
    std::vector<Color> palette{Color::Rgb(0xFFD54F), Color::Rgb(0xFF7043), Color::Rgb(0x4FC3F7), Color::Rgb(0x81C784)};
    int sortingOrder = 10;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }
    void Awake() override {
        if (playOnAwake) Play();
    }
    void Update() override;
    bool WantsUpdate() const override { return playing_ || !particles_.empty(); }
    void AddDrawnState(DrawnState& d) const override;
    nlohmann::json Describe() const override { return {{"isPlaying", playing_}, {"particles", particles_.size()}}; }

private:
    void Emit(int n);
    bool playing_ = false;
    // emitDebt_ holds the fraction of a particle still owed by the stream.
    float elapsed_ = 0, emitDebt_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
