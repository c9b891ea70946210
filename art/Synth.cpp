/*
 * Adds synthesised voices into a float buffer and turns the result into 16-bit PCM. The voices
 * share one shape: convert start and dur to samples, step an envelope or a fade, and add only
 * where the index lies inside the buffer, so notes may hang over either end. Echo works on what is
 * already in the buffer, so call it after the notes it should repeat. Render only reads the buffer
 * and scales its copy, so voices may sum far beyond 1.
 */
#include "art/Synth.h"

#include <algorithm>
#include <cmath>

namespace art::synth {
namespace {

constexpr float kTwoPi = 6.28318530718f;

struct Rng {
    uint32_t s;
    // Xorshift: the state must not be 0, since 0 maps to itself and would give -1 for ever.
    float Next() {  // -1..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.f - 1.f;
    }
};

// Band-limited step correction, so saws and squares do not fizz at high notes.
float PolyBlep(float t, float dt) {
    // t is the phase in turns and dt its step per sample. Just after the wrap the correction
    // climbs from -1 to 0; just before it, from 0 to 1, which spreads the jump over two samples.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Share of the distance to the input that a low-pass closes per sample: 2000 Hz at a rate of 44100
// gives about 0.25.
float OnePoleCoef(float hz, int rate) { return 1.f - std::exp(-kTwoPi * hz / rate); }

// Sine of a phase in turns (0..1) from a table: std::sin per sample made the music loops slow.
constexpr int kTable = 4096;
// Holds one entry more than kTable, so that interpolating from index 4095 can read its neighbour.
const std::vector<float>& SineTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(kTable + 1);
        for (int i = 0; i <= kTable; ++i) t[static_cast<std::size_t>(i)] = std::sin(kTwoPi * i / kTable);
        return t;
    }();
    return table;
}
// floor() is a library call on baseline x86-64; this is the hot path of every voice.
inline float FastFloor(float v) {
    // The cast cuts toward zero, so -0.25 becomes 0 and the next line steps it down to -1. v must
    // fit in an int.
    float t = static_cast<float>(static_cast<int>(v));
    return t > v ? t - 1 : t;
}
inline float SinTurns(const float* table, float phase) {
    float x = (phase - FastFloor(phase)) * kTable;
    int i = static_cast<int>(x);
    float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

// The envelope stepped sample by sample, with the exponential decay as a running product.
class EnvRun {
public:
    // The factor 3 means that decay seconds bring the falling part down to e^-3, about 5%.
    EnvRun(const Env& e, float dur, int rate)
        : e_(e), dt_(1.f / rate), dur_(dur), fall_(std::exp(-3.f * dt_ / std::max(e.decay, 1e-5f))) {}
    float Next() {
        float level;
        if (t_ < e_.attack) {
            level = t_ / std::max(e_.attack, 1e-5f);
        } else {
            level = e_.sustain + (1 - e_.sustain) * decay_;
            // Stop at zero before the product turns denormal, which is very slow on x86.
            decay_ = decay_ > 1e-6f ? decay_ * fall_ : 0.f;
        }
        // The release lies inside dur: a 0.1 s note with release 0.02 starts fading at 0.08 s.
        float left = dur_ - t_;
        if (left < e_.release) level *= std::max(0.f, left / std::max(e_.release, 1e-5f));
        t_ += dt_;
        return level;
    }

private:
    Env e_;
    // Members are initialised in this order and fall_ is computed from dt_, so dt_ must come
    // first.
    float dt_, dur_, fall_, t_ = 0, decay_ = 1;
};

}  // namespace

float Midi(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

Mix::Mix(float seconds, int rate) : rate_(rate), buf_(static_cast<std::size_t>(std::max(0.f, seconds) * rate), 0.f) {}

int Mix::Index(float seconds) const { return static_cast<int>(std::lround(seconds * rate_)); }

void Mix::Tone(float start, float dur, float f0, float f1, Wave wave, float gain, Env env, float vibrato) {
    const int i0 = Index(start), n = Index(dur);
    const float dt = 1.f / rate_;
    // Per-sample factor that takes f0 to f1 in n steps; both must be positive.
    const float glide = std::pow(f1 / f0, 1.f / std::max(n, 1));
    const float* sine = SineTable().data();
    EnvRun envelope(env, dur, rate_);
    float freq = f0, phase = 0;
    for (int k = 0; k < n; ++k) {
        int i = i0 + k;
        float level = envelope.Next();
        float t = k * dt;
        float f = vibrato > 0 ? freq + vibrato * SinTurns(sine, 5.5f * t) : freq;
        float inc = f * dt;
        freq *= glide;
        // Outside the buffer the phase still advances, so a note that starts before 0 enters at
        // the right point of its wave.
        if (i < 0 || i >= static_cast<int>(buf_.size())) {
            phase += inc;
            phase -= FastFloor(phase);
            continue;
        }
        float v = 0;
        switch (wave) {
            case Wave::Sine: v = SinTurns(sine, phase); break;
            case Wave::Triangle: v = 1.f - 4.f * std::abs(phase - 0.5f); break;
            case Wave::Square: {
                v = phase < 0.5f ? 1.f : -1.f;
                v += PolyBlep(phase, inc);
                float p2 = phase + 0.5f;
                v -= PolyBlep(p2 - FastFloor(p2), inc);
                v *= 0.6f;
                break;
            }
            case Wave::Saw: v = (2.f * phase - 1.f - PolyBlep(phase, inc)) * 0.6f; break;
        }
        buf_[i] += v * gain * level;
        phase += inc;
        phase -= FastFloor(phase);
    }
}

void Mix::Chord(float start, float dur, const std::vector<float>& freqs, float gain, Env env) {
    const int i0 = Index(start), n = Index(dur);
    const float dt = 1.f / rate_;
    const float* sine = SineTable().data();
    EnvRun envelope(env, dur, rate_);
    std::vector<float> phase(freqs.size(), 0.f), inc(freqs.size());
    for (std::size_t v = 0; v < freqs.size(); ++v) inc[v] = freqs[v] * dt;
    for (int k = 0; k < n; ++k) {
        int i = i0 + k;
        float level = envelope.Next() * gain, sum = 0;
        for (std::size_t v = 0; v < phase.size(); ++v) {
            sum += SinTurns(sine, phase[v]);
            phase[v] += inc[v];
            // One subtraction is enough while each frequency is below the sample rate. The sines
            // are summed without dividing by their number, so bigger chords come out louder.
            if (phase[v] >= 1) phase[v] -= 1;
        }
        if (i >= 0 && i < static_cast<int>(buf_.size())) buf_[i] += sum * level;
    }
}

void Mix::Fm(float start, float dur, float freq, float ratio, float index, float gain, Env env) {
    const int i0 = Index(start), n = Index(dur);
    const float dt = 1.f / rate_;
    const float* sine = SineTable().data();
    EnvRun envelope(env, dur, rate_);
    float pc = 0, pm = 0;
    for (int k = 0; k < n; ++k) {
        int i = i0 + k;
        float e = envelope.Next();
        if (i < 0 || i >= static_cast<int>(buf_.size())) continue;
        // Modulation depth follows the envelope from 30% to 100% of index, so a note is brightest
        // when loudest. index is in radians, hence the division to turns below.
        float mod = index * (0.3f + 0.7f * e) * SinTurns(sine, pm);
        buf_[i] += SinTurns(sine, pc + mod / kTwoPi) * gain * e;
        pc += freq * dt;
        pc -= FastFloor(pc);
        pm += freq * ratio * dt;
        pm -= FastFloor(pm);
    }
}

void Mix::Noise(float start, float dur, float gain, float lowHz, float highHz, Env env, uint32_t seed) {
    const int i0 = Index(start), n = Index(dur);
    Rng rng{seed * 2654435761u + 12345u};
    // At 0 Hz the high-pass coefficient 0 leaves low at 0, so nothing is subtracted; the low-pass
    // coefficient 1 passes its input straight through.
    const float hp = lowHz > 0 ? OnePoleCoef(lowHz, rate_) : 0.f;
    const float lp = highHz > 0 ? OnePoleCoef(highHz, rate_) : 1.f;
    float low = 0, l1 = 0, l2 = 0;
    EnvRun envelope(env, dur, rate_);
    for (int k = 0; k < n; ++k) {
        int i = i0 + k;
        float level = envelope.Next();
        float x = rng.Next();
        low += hp * (x - low);
        x -= low;  // high-passed
        l1 += lp * (x - l1);
        l2 += lp * (l1 - l2);
        if (i < 0 || i >= static_cast<int>(buf_.size())) continue;
        buf_[i] += l2 * gain * level;
    }
}

void Mix::Swell(float start, float dur, float gain, float lowHz, float highHz, float wobbleHz, uint32_t seed) {
    const int i0 = Index(start), n = Index(dur);
    Rng rng{seed * 2246822519u + 99u};
    Rng slow{seed * 3266489917u + 7u};
    const float hp = OnePoleCoef(lowHz, rate_), lp = OnePoleCoef(highHz, rate_), sm = OnePoleCoef(wobbleHz, rate_);
    float low = 0, l1 = 0, l2 = 0, level = 0.5f, target = 0.5f;
    // A new random target comes every 1 / wobbleHz seconds, 3150 samples at 14 Hz, and level
    // glides toward it between 0.35 and 1. Only the level swells; the filter coefficients stay
    // fixed.
    const int hold = std::max(1, static_cast<int>(rate_ / std::max(wobbleHz, 0.1f)));
    EnvRun envelope({0.15f, 0.3f, 1.f, std::min(0.6f, dur * 0.4f)}, dur, rate_);
    for (int k = 0; k < n; ++k) {
        float shape = envelope.Next();
        if (k % hold == 0) target = 0.35f + 0.65f * (0.5f + 0.5f * slow.Next());
        level += sm * (target - level);
        float x = rng.Next();
        low += hp * (x - low);
        x -= low;
        l1 += lp * (x - l1);
        l2 += lp * (l1 - l2);
        int i = i0 + k;
        if (i < 0 || i >= static_cast<int>(buf_.size())) continue;
        buf_[i] += l2 * gain * level * shape;
    }
}

void Mix::Pluck(float start, float dur, float freq, float gain, uint32_t seed) {
    const int i0 = Index(start), n = Index(dur);
    // The delay line holds one period, cut to whole samples: 440 Hz gives 100.
    const int period = std::max(2, static_cast<int>(rate_ / freq));
    std::vector<float> line(static_cast<std::size_t>(period));
    Rng rng{seed * 747796405u + 1u};
    for (float& v : line) v = rng.Next();
    float prev = 0;
    for (int k = 0; k < n; ++k) {
        std::size_t j = static_cast<std::size_t>(k % period);
        float v = line[j];
        // Averaging with the previous sample damps the string, higher notes faster.
        float next = 0.996f * 0.5f * (v + prev);
        line[j] = std::abs(next) > 1e-9f ? next : 0.f;
        prev = v;
        int i = i0 + k;
        if (i < 0 || i >= static_cast<int>(buf_.size())) continue;
        // Fades the last 20 ms so that a string still ringing does not end in a click.
        float fade = std::min(1.f, (n - k) / (0.02f * rate_));
        buf_[i] += v * gain * fade;
    }
}

void Mix::Echo(float delaySeconds, float feedback, float wet, bool wrap) {
    const int len = static_cast<int>(buf_.size());
    const int d = Index(delaySeconds);
    if (d <= 0 || d >= len) return;
    std::vector<float> echo(buf_.size(), 0.f);
    // Going round twice lets the end of a loop feed the echoes at its start.
    const int passes = wrap ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < len; ++i) {
            int j = i - d;
            if (j < 0) {
                if (pass == 0) continue;
                j += len;
            }
            // The repeats come out at wet, wet * feedback and so on: 0.3, 0.09, 0.027 when both
            // are 0.3. feedback must stay below 1 for them to die away.
            echo[i] = buf_[j] + feedback * echo[j];
        }
    }
    for (int i = 0; i < len; ++i) buf_[i] += wet * echo[i];
}

PcmClip Mix::Render(float peak, bool loop) const {
    PcmClip clip;
    clip.sampleRate = rate_;
    float top = 0;
    for (float v : buf_)
        if (std::isfinite(v)) top = std::max(top, std::abs(v));
    const float scale = top > 1e-6f ? peak * 32767.f / top : 0.f;
    // 3 ms is 132 samples at 44100; the cap of a quarter keeps the two fades of a tiny clip from
    // overlapping.
    const int fade = loop ? 0 : std::min(static_cast<int>(buf_.size()) / 4, rate_ * 3 / 1000);
    clip.samples.resize(buf_.size());
    for (std::size_t i = 0; i < buf_.size(); ++i) {
        float g = 1;
        int fromEnd = static_cast<int>(buf_.size() - 1 - i);
        if (static_cast<int>(i) < fade) g = static_cast<float>(i) / fade;
        if (fromEnd < fade) g = std::min(g, static_cast<float>(fromEnd) / fade);
        float v = std::isfinite(buf_[i]) ? std::clamp(buf_[i] * scale * g, -32000.f, 32000.f) : 0.f;
        // The cast drops the fraction, so half is added away from zero to round.
        clip.samples[i] = static_cast<int16_t>(v >= 0 ? v + 0.5f : v - 0.5f);
    }
    return clip;
}

}  // namespace art::synth
