/*
 * Registers the game's jingles as named functions that synthesise a clip when called; registering
 * renders nothing. Each generator creates a Mix of fixed length, adds notes through small
 * instrument functions, may add an echo and ends with Render. The commentary calls all share one
 * generator, which derives melody, key and pace from a table entry and an index, so the same call
 * is always built from the same notes.
 */
#include <string>

#include "art/SoundCatalog.h"
#include "art/Synth.h"

namespace art::detail {
namespace {

using namespace synth;

using Voice = void (*)(Mix&, float start, float dur, float freq, float gain);

// The instruments share the Voice signature so the table can point at them. Most stretch the
// duration they get, here by 2.5, so a note rings on under the next ones.
void Plucked(Mix& m, float t, float d, float f, float g) { m.Pluck(t, d * 2.5f, f, g, static_cast<uint32_t>(f)); }
void Brass(Mix& m, float t, float d, float f, float g) {
    m.Tone(t, d * 1.3f, f, f, Wave::Saw, g * 0.6f, {0.03f, 0.15f, 0.7f, 0.06f}, f * 0.006f);
    m.Tone(t, d * 1.3f, f, f, Wave::Triangle, g * 0.5f, {0.02f, 0.15f, 0.7f, 0.06f});
}
// Asks for only 0.9 of the slot, which keeps quick notes apart.
void Chip(Mix& m, float t, float d, float f, float g) { m.Tone(t, d * 0.9f, f, f, Wave::Square, g * 0.5f, {0.002f, 0.08f, 0.5f, 0.02f}); }
void Bell(Mix& m, float t, float d, float f, float g) { m.Fm(t, d * 3.f, f, 3.5f, 1.4f, g, {0.002f, 0.5f, 0, 0.1f}); }
void Marimba(Mix& m, float t, float d, float f, float g) { m.Fm(t, d * 2.f, f, 4.f, 0.9f, g, {0.001f, 0.25f, 0, 0.05f}); }
void Wobble(Mix& m, float t, float d, float f, float g) { m.Tone(t, d * 1.2f, f, f, Wave::Triangle, g, {0.01f, 0.2f, 0.6f, 0.05f}, f * 0.03f); }
// The first three harmonics, each at half the gain of the one before.
void Organ(Mix& m, float t, float d, float f, float g) {
    m.Tone(t, d * 1.1f, f, f, Wave::Sine, g * 0.6f, {0.01f, 0.2f, 0.8f, 0.05f});
    m.Tone(t, d * 1.1f, f * 2, f * 2, Wave::Sine, g * 0.3f, {0.01f, 0.2f, 0.8f, 0.05f});
    m.Tone(t, d * 1.1f, f * 3, f * 3, Wave::Sine, g * 0.15f, {0.01f, 0.2f, 0.8f, 0.05f});
}

// Melodic shapes in semitones from the root: falling for dismissals, rising for runs.
const std::vector<std::vector<int>> kFalling = {
    {7, 5, 3, 0}, {12, 10, 7, 3, 0}, {7, 6, 5, 0}, {5, 3, 2, 0, -5}, {12, 7, 3, 0}, {3, 2, 0, -2, -5}, {10, 7, 5, 3, 2, 0},
};
// Seven shapes, as in kFalling. The index moves in steps of 5, which shares no factor with 7, so
// seven indices in a row get seven different shapes.
const std::vector<std::vector<int>> kRising = {
    {0, 4, 7, 12}, {0, 2, 4, 7, 12}, {0, 4, 7, 9, 12, 16}, {0, 7, 12}, {0, 5, 9, 12}, {0, 4, 7, 11, 12}, {-5, 0, 4, 7},
};

// A family of calls named "group.1" up to "group.count".
struct Commentary {
    int group, count;
    bool out;  // a dismissal
    Voice voice;
    float root;  // MIDI note
};

const Commentary kCommentary[] = {
    {1, 5, true, Plucked, 67},  {2, 4, true, Brass, 58},   {3, 3, true, Chip, 72},    {4, 4, true, Bell, 74},
    {5, 5, true, Wobble, 64},   {6, 2, true, Organ, 62},   {7, 2, true, Bell, 69},    {8, 10, false, Brass, 60},
    {9, 4, false, Plucked, 64}, {10, 1, false, Marimba, 72}, {11, 1, false, Chip, 67}, {12, 3, false, Organ, 60},
};

// Each name gets its own shape, key, pace and colour, so no two calls sound alike.
PcmClip CommentaryJingle(const Commentary& c, int index) {
    const auto& shapes = c.out ? kFalling : kRising;
    // Group 8, index 1 gives (24 + 5) % 7 = 1, the rising shape {0, 2, 4, 7, 12}.
    const auto& shape = shapes[static_cast<std::size_t>(c.group * 3 + index * 5) % shapes.size()];
    // Shape and key offset both repeat after seven indices, so the extra 5 semitones above index 5
    // tell repeats apart: in group 8, index 1 starts from 62 and index 8 from 67.
    const float root = c.root + static_cast<float>((index * 5) % 7) - 3 + (index > 5 ? 5.f : 0.f);
    const float step = 0.1f + 0.025f * static_cast<float>((index + c.group) % 3);
    const float tail = c.out ? 0.5f : 0.45f;
    // Room for all steps plus the tail of the longer last note.
    Mix m(step * shape.size() + tail + 0.2f);
    float t = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        bool last = i + 1 == shape.size();
        c.voice(m, t, last ? step * 3 : step, Midi(root + shape[i]), last ? 0.7f : 0.55f);
        t += step;
    }
    // The loop leaves t one step past the last note, so t - step is that note's start: with five
    // notes of 0.1 s, t is 0.5 and the accent falls at 0.4.
    if (c.out) {
        // A thud under the last note of a dismissal.
        m.Tone(t - step, 0.35f, 110, 55, Wave::Sine, 0.8f, {0.002f, 0.25f, 0, 0.05f});
    } else {
        m.Noise(t - step, 0.45f, index % 2 ? 0.18f : 0.12f, 5000, 0, {0.002f, 0.3f, 0, 0.1f}, 60u + index);
        if (c.group == 12) Bell(m, t - step, 0.2f, Midi(root + 24), 0.4f);
    }
    if (index % 2) m.Echo(0.12f, 0.25f, 0.25f, false);
    return m.Render(0.8f);
}

// Kinds build on each other: 0 is the roar alone, 1 adds clapping, 2 also adds a rising and a
// falling tone.
PcmClip Cheer(int kind) {
    Mix m(2.3f);
    for (int layer = 0; layer < 3; ++layer)
        m.Swell(0.02f * layer, 2.2f, 0.6f, 350.f + layer * 300, 2500.f + layer * 900, 6.f + layer * 3, 70u + kind * 10 + layer);
    if (kind >= 1) {
        // Clapping through the roar.
        uint32_t s = 90u + kind;
        for (float t = 0.1f; t < 2.0f;) {
            // Unsigned wrap-around is part of this generator. Its upper bits, more random than the
            // low ones, space the claps 0.05 to 0.155 s apart, and s also varies each clap's
            // noise.
            s = s * 1664525u + 1013904223u;
            m.Noise(t, 0.03f, 0.35f, 1200, 6000, kTap, s);
            t += 0.05f + ((s >> 20) & 63) / 600.f;
        }
    }
    if (kind == 2) {
        m.Tone(0.3f, 0.25f, 1800, 2600, Wave::Sine, 0.25f, {0.02f, 0.1f, 0.8f, 0.05f});
        m.Tone(0.6f, 0.45f, 2600, 1700, Wave::Sine, 0.25f, {0.02f, 0.1f, 0.8f, 0.1f});
    }
    return m.Render(0.75f);
}

// Four quick notes climb the major chord, then all four sound together from 0.5 s. `length` must
// exceed 0.8, or the held chord has no duration.
PcmClip Fanfare(float root, float length, bool crowd) {
    Mix m(length);
    const int notes[] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) Brass(m, i * 0.12f, 0.12f, Midi(root + notes[i]), 0.5f);
    for (int n : {0, 4, 7, 12}) Brass(m, 0.5f, length - 0.8f, Midi(root + n), 0.3f);
    m.Noise(0.48f, 1.0f, 0.15f, 6000, 0, {0.002f, 0.8f, 0, 0.2f}, 99);
    if (crowd) m.Swell(0.3f, length - 0.35f, 0.35f, 500, 3000, 7, 123);
    return m.Render(0.8f);
}

PcmClip SadTrombone() {
    Mix m(1.9f);
    const float notes[] = {55, 54, 53};
    for (int i = 0; i < 3; ++i) Brass(m, i * 0.35f, 0.3f, Midi(notes[i]), 0.6f);
    // The held note takes the fourth 0.35 s slot. It bypasses Brass to pass a fixed 6 as the last
    // argument, where Brass would give about 1 at this pitch.
    m.Tone(1.05f, 0.8f, Midi(52), Midi(52), Wave::Saw, 0.35f, {0.03f, 0.2f, 0.7f, 0.3f}, 6);
    m.Tone(1.05f, 0.8f, Midi(52), Midi(52), Wave::Triangle, 0.4f, {0.03f, 0.2f, 0.7f, 0.3f}, 6);
    return m.Render(0.8f);
}

PcmClip SadChimes() {
    Mix m(1.6f);
    const float notes[] = {76, 72, 69, 64};
    // Bell triples the 0.2 s, so chimes that start 0.22 s apart overlap.
    for (int i = 0; i < 4; ++i) Bell(m, i * 0.22f, 0.2f, Midi(notes[i]), 0.5f);
    m.Echo(0.2f, 0.3f, 0.3f, false);
    return m.Render(0.75f);
}

PcmClip Twinkle() {
    Mix m(1.3f);
    const float notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) Marimba(m, i * 0.08f, 0.15f, Midi(notes[i]), 0.5f);
    // Enters 0.1 s after the last of the quick notes, above them all.
    Bell(m, 0.42f, 0.25f, Midi(96), 0.35f);
    m.Echo(0.1f, 0.3f, 0.3f, false);
    return m.Render(0.8f);
}

}  // namespace

void AddJingleSounds(SoundList& out) {
    out.push_back({"Cheer", false, [] { return Cheer(0); }});
    out.push_back({"Cheer_2", false, [] { return Cheer(1); }});
    out.push_back({"Cheer_3", false, [] { return Cheer(2); }});
    for (const Commentary& c : kCommentary) {
        for (int i = 1; i <= c.count; ++i) {
            // The pointer stays valid because kCommentary has static storage; the function may run
            // long after this loop.
            const Commentary* entry = &c;
            out.push_back({std::to_string(c.group) + "." + std::to_string(i), false,
                           [entry, i] { return CommentaryJingle(*entry, i); }});
        }
    }
    out.push_back({"YouWin", false, [] { return Fanfare(60, 2.0f, false); }});
    out.push_back({"LoseSound", false, SadTrombone});
    out.push_back({"WinScreen", false, [] { return Fanfare(62, 2.8f, true); }});
    out.push_back({"Lose", false, SadChimes});
    out.push_back({"win", false, Twinkle});
    out.push_back({"ludo/win", false, [] { return Fanfare(65, 2.3f, false); }});
}

}  // namespace art::detail
