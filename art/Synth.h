#pragma once
#include <cstdint>
#include <vector>

#include "art/PcmClip.h"

namespace art::synth {

enum class Wave { Sine, Triangle, Square, Saw };

// Attack / decay to the sustain level / release at the end of the note, in seconds.
struct Env {
    float attack = 0.005f, decay = 0.1f, sustain = 0.6f, release = 0.08f;
};
inline constexpr Env kPluck{0.002f, 0.18f, 0.0f, 0.05f};
inline constexpr Env kTap{0.001f, 0.03f, 0.0f, 0.01f};
inline constexpr Env kPad{0.08f, 0.2f, 0.7f, 0.25f};

// Equal-tempered pitch: 69 is A4 = 440 Hz.
float Midi(float note);

// A mono float mix that notes are added into, then rendered to 16-bit PCM.
class Mix {
public:
    explicit Mix(float seconds, int rate = 44100);
    int Rate() const { return rate_; }
    float Seconds() const { return static_cast<float>(buf_.size()) / rate_; }

    // A tone gliding exponentially from f0 to f1 Hz; vibrato in Hz of depth at 5.5 Hz.
    void Tone(float start, float dur, float f0, float f1, Wave wave, float gain, Env env = {}, float vibrato = 0);
    // Several sines under one envelope: a soft pad at the cost of little more than one voice.
    void Chord(float start, float dur, const std::vector<float>& freqs, float gain, Env env = kPad);
    // Two-operator FM, for bells and mallets: ratio and index of the modulator.
    void Fm(float start, float dur, float freq, float ratio, float index, float gain, Env env = kPluck);
    // Noise through a band from lowHz to highHz (one-pole filters); 0 leaves a side open.
    void Noise(float start, float dur, float gain, float lowHz, float highHz, Env env, uint32_t seed = 1);
    // A noise burst whose band and level follow a slow random swell: crowds, hisses, wind.
    void Swell(float start, float dur, float gain, float lowHz, float highHz, float wobbleHz, uint32_t seed);
    // A plucked string (Karplus-Strong), warm and cheap.
    void Pluck(float start, float dur, float freq, float gain, uint32_t seed = 7);
    // Feedback echo; wrapping makes the tail fall back into the start, so loops stay seamless.
    void Echo(float delaySeconds, float feedback, float wet, bool wrap);

    // Scaled so the loudest sample sits at `peak` of full scale, with short fades at the
    // ends unless the clip loops (a loop must not click at its seam).
    PcmClip Render(float peak = 0.85f, bool loop = false) const;

private:
    int Index(float seconds) const;

    int rate_;
    std::vector<float> buf_;
};

}  // namespace art::synth
