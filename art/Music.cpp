/*
 * Builds the looping background tunes from small tables of chords and melody steps. AddMusicSounds
 * registers three entries whose callbacks render a Song only when they are called. Render walks
 * the bars in eighth notes and layers chord, bass, tune and optional drums into one mix, then adds
 * the echo before producing the samples.
 */
#include "art/SoundCatalog.h"
#include "art/Synth.h"

namespace art::detail {
namespace {

using namespace synth;

// Chords, each chord and the melody must not be empty, because Render takes remainders by their
// sizes and reads the first chord note.
struct Song {
    float bpm;
    std::vector<std::vector<int>> chords;  // one chord per bar, MIDI notes, root first
    std::vector<int> melody;               // eighth-note steps into the bar's chord (-1 rests)
    bool drums;
    // Counted in semitones, so 12 is one octave; a fraction is dropped.
    float melodyOctave;                    // added to the chord notes for the tune
};

// A seamless loop: every note ends inside the loop, and the echo tail wraps to the start.
PcmClip Render(const Song& s) {
    const float beat = 60.f / s.bpm, bar = beat * 4;
    const int bars = static_cast<int>(s.chords.size());
    // At 128 bpm a bar lasts 1.875 s, so four bars make a 7.5 s loop.
    Mix m(bar * bars);
    for (int b = 0; b < bars; ++b) {
        const auto& chord = s.chords[static_cast<std::size_t>(b)];
        const float t0 = b * bar;
        std::vector<float> pad;
        for (int n : chord) pad.push_back(Midi(static_cast<float>(n)));
        m.Chord(t0, bar, pad, 0.09f);
        for (int e = 0; e < 8; ++e) {
            float t = t0 + e * beat / 2;
            // The bass plays an octave below the root and rises a fifth on every fourth eighth.
            float root = Midi(chord[0] - 12 + (e % 4 == 3 ? 7 : 0));
            m.Tone(t, beat * 0.45f, root, root, Wave::Triangle, e % 2 ? 0.18f : 0.26f, {0.005f, 0.12f, 0.4f, 0.04f});
            // The melody wraps independently of the bars: kBoard's 16 steps play twice over its
            // four bars.
            int step = s.melody[static_cast<std::size_t>((b * 8 + e) % static_cast<int>(s.melody.size()))];
            if (step >= 0) {
                // Steps beyond the chord continue an octave higher. Step 4 on {60, 64, 67} picks
                // 64, plus 12 for the wrap and 12 for melodyOctave, giving 88.
                int note = chord[static_cast<std::size_t>(step % static_cast<int>(chord.size()))] +
                           12 * (step / static_cast<int>(chord.size())) + static_cast<int>(s.melodyOctave);
                m.Fm(t, beat * 0.6f, Midi(static_cast<float>(note)), 4.f, 0.8f, 0.22f, {0.002f, 0.25f, 0.0f, 0.05f});
            }
            if (s.drums) {
                // The low drum falls on beats one and three, the noise hit on two and four.
                if (e % 4 == 0) m.Tone(t, 0.15f, 130, 45, Wave::Sine, 0.45f, {0.001f, 0.1f, 0, 0.03f});
                if (e % 4 == 2) m.Noise(t, 0.12f, 0.18f, 1200, 6000, {0.001f, 0.08f, 0, 0.03f}, 200u + e);
                m.Noise(t, 0.04f, e % 2 ? 0.05f : 0.08f, 7000, 0, kTap, 300u + e + b);
            }
        }
    }
    m.Echo(beat * 0.75f, 0.3f, 0.2f, true);
    return m.Render(0.7f, true);
}

const Song kMenu{112,
                 {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}},
                 {0, -1, 1, 2, 3, 2, 1, -1, 2, -1, 3, 4, 3, 2, 0, -1, 0, 1, 2, -1, 4, 3, 2, 1, 2, -1, 1, 0, 1, 2, -1, -1},
                 false,
                 12};

const Song kGame{128,
                 {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                 {0, 2, 1, 2, 3, -1, 2, 1, 0, 2, 1, 2, 4, 3, 2, -1, 3, 2, 1, 0, 1, -1, 2, 3, 4, -1, 3, 2, 1, 2, 0, -1},
                 true,
                 12};

const Song kBoard{92,
                  {{62, 66, 69}, {59, 62, 66}, {55, 59, 62}, {57, 61, 64}},
                  {0, -1, 2, -1, 1, -1, 3, -1, 2, -1, 1, -1, 0, -1, -1, -1},
                  false,
                  12};

}  // namespace

void AddMusicSounds(SoundList& out) {
    out.push_back({"BG_Music", true, [] { return Render(kBoard); }});
    out.push_back({"music/menu", true, [] { return Render(kMenu); }});
    out.push_back({"music/game", true, [] { return Render(kGame); }});
}

}  // namespace art::detail
