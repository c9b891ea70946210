/*
 * Builds the short effect sounds: each recipe lays tones, noise bursts and FM notes into a Mix,
 * then renders it to PCM, and AddEffectSounds pairs the recipes with the names they are looked up
 * by. Registering a sound only stores its maker; synthesis happens when the maker is called. Voice
 * gains matter only relative to one another, because Render rescales the whole mix to the peak it
 * is given. A voice that runs past the length given to Mix is cut off there.
 */
#include "art/SoundCatalog.h"
#include "art/Synth.h"

namespace art::detail {
namespace {

using namespace synth;

PcmClip Click() {
    Mix m(0.09f);
    m.Tone(0, 0.06f, 1500, 700, Wave::Sine, 0.8f, kTap);
    m.Noise(0, 0.015f, 0.4f, 2000, 9000, kTap, 3);
    return m.Render(0.7f);
}

PcmClip ButtonClick() {
    Mix m(0.1f);
    m.Tone(0, 0.08f, 700, 1400, Wave::Sine, 0.9f, {0.002f, 0.06f, 0, 0.02f});
    m.Tone(0, 0.05f, 1400, 2800, Wave::Triangle, 0.2f, kTap);
    return m.Render(0.7f);
}

PcmClip SoftClick() {
    Mix m(0.06f);
    m.Tone(0, 0.04f, 2400, 1800, Wave::Triangle, 0.6f, kTap);
    m.Noise(0, 0.01f, 0.3f, 3000, 0, kTap, 5);
    return m.Render(0.6f);
}

PcmClip KeyClick() {
    Mix m(0.07f);
    m.Tone(0, 0.05f, 900, 600, Wave::Sine, 0.7f, kTap);
    m.Noise(0, 0.02f, 0.35f, 1200, 6000, kTap, 9);
    return m.Render(0.6f);
}

// Dice knocking on a board: knocks come closer together as the dice settle.
PcmClip DiceRoll(uint32_t seed, float length) {
    // The gaps shrink by 7% a knock, so even at the smallest jitter they add up to 0.09 * 0.7 /
    // 0.07 = 0.9 s; keep length below that, or t may never reach it. The extra 0.1 s holds the
    // last knock and the closing thud, which ends at length + 0.06.
    Mix m(length + 0.1f);
    float t = 0, gap = 0.09f;
    uint32_t s = seed;
    while (t < length) {
        s = s * 1103515245u + 12345u;
        // Bits 16 to 23 are used because the low bits of this kind of generator repeat quickly.
        // Jitter runs from 0 to 1 and drives filter, pitch and gap together.
        float jitter = ((s >> 16) & 255) / 255.f;
        m.Noise(t, 0.035f, 0.6f, 900 + jitter * 800, 5000, kTap, s);
        m.Tone(t, 0.03f, 500 + jitter * 400, 300, Wave::Sine, 0.5f, kTap);
        t += gap * (0.7f + 0.6f * jitter);
        gap *= 0.93f;
    }
    m.Tone(length - 0.02f, 0.08f, 380, 260, Wave::Sine, 0.7f, kTap);
    return m.Render(0.8f);
}

PcmClip Footstep(float pitch) {
    Mix m(0.12f);
    m.Tone(0, 0.09f, 240 * pitch, 140 * pitch, Wave::Sine, 1.f, {0.002f, 0.06f, 0, 0.02f});
    m.Noise(0, 0.02f, 0.25f, 800, 4000, kTap, 11);
    return m.Render(0.7f);
}

PcmClip WoodBlock() {
    Mix m(0.12f);
    m.Fm(0, 0.1f, 820, 2.7f, 1.5f, 0.9f, {0.001f, 0.05f, 0, 0.02f});
    return m.Render(0.7f);
}

PcmClip Hiss() {
    Mix m(1.3f);
    m.Swell(0, 1.25f, 1.f, 3500, 9000, 14, 21);
    m.Tone(0, 0.5f, 180, 120, Wave::Sine, 0.15f, {0.02f, 0.3f, 0, 0.1f});
    return m.Render(0.75f);
}

PcmClip Slide() {
    Mix m(0.95f);
    m.Tone(0, 0.85f, 1300, 280, Wave::Sine, 0.8f, {0.02f, 0.6f, 0.6f, 0.15f}, 18);
    m.Noise(0, 0.9f, 0.35f, 500, 3000, {0.1f, 0.5f, 0.4f, 0.3f}, 13);
    return m.Render(0.8f);
}

PcmClip LadderClimb() {
    Mix m(1.0f);
    const float notes[] = {60, 62, 64, 65, 67, 69, 71, 72};
    for (int i = 0; i < 8; ++i) {
        m.Fm(i * 0.1f, 0.22f, Midi(notes[i] + 12), 3.5f, 0.8f, 0.6f);
        m.Tone(i * 0.1f, 0.05f, 500, 300, Wave::Sine, 0.2f, kTap);
    }
    return m.Render(0.8f);
}

PcmClip ToggleTurn() {
    Mix m(0.5f);
    m.Fm(0, 0.35f, Midi(76), 2, 1.2f, 0.6f, {0.002f, 0.3f, 0, 0.1f});
    m.Fm(0.12f, 0.35f, Midi(81), 2, 1.2f, 0.6f, {0.002f, 0.3f, 0, 0.1f});
    return m.Render(0.75f);
}

// Tick and tock half a second apart, made to loop while the clock runs down.
PcmClip ClockTick() {
    // The mix length is the loop period: with the tock at 0.5 s, the wait from tock to the next
    // tick across the seam is also 0.5 s.
    Mix m(1.0f);
    m.Fm(0, 0.05f, 2100, 3.1f, 2, 0.8f, kTap);
    m.Fm(0.5f, 0.05f, 1600, 3.1f, 2, 0.7f, kTap);
    return m.Render(0.7f, true);
}

PcmClip InHome() {
    Mix m(0.9f);
    const float notes[] = {72, 76, 79, 84};
    // Later notes are shorter: they start at 0, 0.09, 0.18 and 0.27 s and last 0.55, 0.5, 0.45 and
    // 0.4 s, so the last ends at 0.67 s and leaves room for the echo.
    for (int i = 0; i < 4; ++i) m.Fm(i * 0.09f, 0.55f - i * 0.05f, Midi(notes[i]), 3.5f, 1, 0.5f);
    m.Echo(0.11f, 0.3f, 0.3f, false);
    return m.Render(0.8f);
}

PcmClip Scroll() {
    Mix m(0.08f);
    m.Tone(0, 0.06f, 900, 1700, Wave::Triangle, 0.7f, kTap);
    return m.Render(0.6f);
}

PcmClip SpinWheel() {
    Mix m(2.6f);
    float t = 0, gap = 0.04f;
    int k = 0;
    // Each gap is 4.5% longer than the one before, from 0.04 s to about 0.14 s, so the wheel is
    // heard slowing down over 30 clicks.
    while (t < 2.4f) {
        m.Tone(t, 0.025f, k % 2 ? 2200 : 2000, 1500, Wave::Triangle, 0.6f, kTap);
        m.Noise(t, 0.01f, 0.25f, 3000, 0, kTap, 31u + k);
        t += gap;
        gap *= 1.045f;
        ++k;
    }
    return m.Render(0.7f);
}

PcmClip Boing() {
    Mix m(0.7f);
    m.Tone(0, 0.6f, 520, 110, Wave::Triangle, 0.9f, {0.003f, 0.5f, 0.2f, 0.1f}, 30);
    m.Noise(0, 0.04f, 0.4f, 600, 3000, kTap, 41);
    return m.Render(0.8f);
}

PcmClip Sparkle() {
    Mix m(1.0f);
    const float notes[] = {84, 88, 91, 96, 91, 96};
    for (int i = 0; i < 6; ++i) m.Fm(i * 0.07f, 0.4f, Midi(notes[i]), 4.1f, 0.7f, 0.4f);
    m.Echo(0.09f, 0.35f, 0.35f, false);
    return m.Render(0.75f);
}

PcmClip Ding(float note, int count) {
    Mix m(0.25f + count * 0.18f + 0.3f);
    for (int i = 0; i < count; ++i) m.Fm(i * 0.18f, 0.5f, Midi(note), 3.5f, 1.2f, 0.6f, {0.002f, 0.4f, 0, 0.1f});
    return m.Render(0.75f);
}

// Urgent beeps, a second and a half, looping until the turn is taken.
PcmClip TimeWarning() {
    // Six beeps 0.25 s apart fill exactly 1.5 s, so the beat carries on evenly across the seam.
    Mix m(1.5f);
    for (int i = 0; i < 6; ++i) m.Tone(i * 0.25f, 0.1f, 1320, 1320, Wave::Square, 0.4f, {0.003f, 0.05f, 0.6f, 0.02f});
    return m.Render(0.65f, true);
}

PcmClip CupShake() {
    Mix m(0.75f);
    for (int i = 0; i < 9; ++i) m.Noise(i * 0.055f, 0.04f, 0.5f, 1500, 7000, kTap, 51u + i);
    m.Tone(0.62f, 0.08f, 420, 250, Wave::Sine, 0.8f, kTap);
    return m.Render(0.8f);
}

}  // namespace

void AddEffectSounds(SoundList& out) {
    // loops must agree with the flag the recipe passes to Render: that one drops the end fades,
    // this one is what gets reported for the name.
    auto add = [&](const char* name, std::function<PcmClip()> make, bool loops = false) {
        out.push_back({name, loops, std::move(make)});
    };
    add("Click", Click);
    add("SpinWheel", SpinWheel);
    add("btn_click", ButtonClick);
    add("DiceRoll", [] { return DiceRoll(17, 0.6f); });
    add("PuckWalk", [] { return Footstep(1.f); });
    add("PuckMove", WoodBlock);
    add("SnakeHiss", Hiss);
    add("Slide", Slide);
    add("LadderClimbing", LadderClimb);
    add("ToggleTurn", ToggleTurn);
    add("clock_tick", ClockTick, true);
    add("InHome", InHome);
    add("scroll", Scroll);
    // Names are matched by case: click and Click are two different sounds.
    add("click", SoftClick);
    add("ludo/dice", CupShake);
    add("ludo/step_1", [] { return Footstep(1.3f); });
    add("ludo/step_2", [] { return Footstep(1.5f); });
    add("ludo/step_3", [] { return Footstep(1.7f); });
    add("ludo/killed", Boing);
    add("ludo/in_home", Sparkle);
    add("ludo/my_turn", [] { return Ding(84, 2); });
    add("ludo/oppo_turn", [] { return Ding(77, 1); });
    add("ludo/time_warning", TimeWarning, true);
    add("sudoku/click", KeyClick);
}

}  // namespace art::detail
