/*
 * Tests sound playback without listening to it: the tests call the mixer directly and read the
 * samples it writes. A fake sound source knows one name, "tone", and serves it from the fixture's
 * flat clip, so each expected sample is simple arithmetic. Volume, pause, source and backend are
 * static settings, which the fixture puts back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Pictures.h"
#include "engine/platform/headless/HeadlessAudio.h"
#include "engine/platform/sdl/SdlAudio.h"

using namespace engine;

namespace {
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        clip.assign(100, 1000);  // a flat 100-sample tone
        // The view points into clip and owns nothing, so a test that wants other samples refills
        // clip before it plays.
        SoundSource::get = [this](const std::string& name, PcmView& out) {
            if (name != "tone") return false;
            out = {clip.data(), clip.size(), SdlAudio::kRate};
            return true;
        };
        AudioListener::volume = 1;
        AudioListener::pause = false;
    }
    void TearDown() override {
        SoundSource::get = nullptr;
        AudioListener::volume = 1;
        AudioListener::pause = false;
        // The backend was a local of the test body and is already destroyed here, so the pointer
        // is cleared before the engine resets.
        AudioBackend::current = nullptr;
        Engine::Reset();
    }
    static std::vector<int16_t> Mix(SdlAudio& a, int frames) {
        // Filled with 7 so that a mixer which skipped silent frames would be caught: the zeros
        // expected below must have been written.
        std::vector<int16_t> out(static_cast<size_t>(frames), 7);
        a.Mix(out.data(), frames);
        return out;
    }
    std::vector<int16_t> clip;
};
}  // namespace

TEST_F(AudioTest, WithoutADeviceEverythingStillWorksSilently) {
    // The tests run with SDL_AUDIODRIVER=dummy: the device may open as a silent sink or not at all.
    SdlAudio audio;
    if (!audio.deviceOpen()) {
        EXPECT_FALSE(audio.status().empty());
    }
    AudioBackend::current = &audio;
    auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    src->clip = AudioClip::Get("tone");
    src->loop = true;
    src->Play();
    src->SetMute(true);
    src->PlayOneShot(AudioClip::Get("unknown sound"));
    src->Stop();
    HeadlessAudio silent;
    AudioBackend::current = &silent;
    src->Play();
    src->Stop();
    EXPECT_GT(silent.Play(*AudioClip::Get("tone"), 1, false), 0);
}

TEST_F(AudioTest, MixingHonoursVolumeLoopStopAndTheListener) {
    SdlAudio audio(false);
    auto tone = AudioClip::Get("tone");
    int half = audio.Play(*tone, 0.5f, false);
    auto out = Mix(audio, 150);
    EXPECT_EQ(out[0], 500);
    EXPECT_EQ(out[99], 500);
    EXPECT_EQ(out[100], 0);  // a one-shot ends with its samples
    EXPECT_EQ(audio.voiceCount(), 0u);
    audio.Stop(half);  // stopping a finished voice is harmless

    int loop = audio.Play(*tone, 1, true);
    int other = audio.Play(*tone, 1, false);
    out = Mix(audio, 50);
    EXPECT_EQ(out[10], 2000);  // voices add up
    // The one-shot has 50 samples left and ends at index 50 of this block, so index 200 holds the
    // loop alone.
    out = Mix(audio, 250);
    EXPECT_EQ(out[200], 1000);  // the loop goes on after the one-shot ended
    audio.Stop(other);

    AudioListener::volume = 0.5f;  // the global volume scales a playing loop
    audio.SyncListener();
    EXPECT_EQ(Mix(audio, 10)[0], 500);
    AudioListener::pause = true;
    audio.SyncListener();
    EXPECT_EQ(Mix(audio, 10)[0], 0);
    AudioListener::pause = false;
    audio.SyncListener();
    audio.SetVolume(loop, 0);  // mute
    EXPECT_EQ(Mix(audio, 10)[0], 0);
    audio.Stop(loop);
    EXPECT_EQ(audio.voiceCount(), 0u);
    // A sound that cannot be found still gets a positive handle, and it mixes as silence.
    EXPECT_GT(audio.Play(*AudioClip::Get("not a sound"), 1, false), 0);
    EXPECT_EQ(Mix(audio, 10)[5], 0);
}

TEST_F(AudioTest, LoudVoicesClipInsteadOfWrappingAround) {
    clip.assign(100, 30000);
    SdlAudio audio(false);
    audio.Play(*AudioClip::Get("tone"), 1, false);
    audio.Play(*AudioClip::Get("tone"), 1, false);
    // 30000 + 30000 = 60000 is beyond the 16-bit maximum of 32767; wrapping would give -5536.
    EXPECT_EQ(Mix(audio, 10)[0], 32767);
}
