/*
 * Plays clips through AudioSource and checks the records kept by a NullAudioOutput, so no sound
 * device is needed. A play adds a record with its clip, level, loop flag and game time, and a
 * later stop marks that same record. Time is the scene's clock, advanced by the frame loop, so the
 * end of a clip is reached by running frames. The last test provides no output and asks the source
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// An eighth of a second is exact in binary, so four frames add up to exactly 0.5 and times can be
// compared without a rounding margin.
constexpr float kFrame = 0.125f;

std::shared_ptr<const AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<const AudioClip>(
        AudioClip::Tone(name, 440.0f, seconds, {}, AudioClip::Wave::Sine, 8000));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The output is provided after the source was added, so the source has to find it later than
    // at its own creation.
    AudioSourceTest() : loop(scene), source(scene.CreateObject("Speaker").AddComponent<AudioSource>()) {
        scene.Provide<AudioOutput>(&output);
    }
    void Seconds(float s) { loop.RunFor(s, kFrame); }

    // The output outlives the scene: sources stop their voices as the scene tears down.
    NullAudioOutput output{[this] { return scene.preciseTime(); }};
    // Built after output, whose clock must not be called before this exists, and before loop and
    // source, which need a live scene while they are initialised.
    Scene scene;
    FrameLoop loop;
    AudioSource& source;
};

TEST_F(AudioSourceTest, PlayRecordsClipVolumeLoopAndGameTimeAndRestartsOnReplay) {
    source.clip = Clip("music", 0.5f);
    source.volume = 0.6f;
    source.loop = true;
    Seconds(0.5f);
    source.Play();
    ASSERT_EQ(output.plays().size(), 1u);
    const auto& first = output.plays()[0];
    EXPECT_EQ(first.clip, "music");
    EXPECT_FLOAT_EQ(first.volume, 0.6f);
    EXPECT_TRUE(first.loop);
    EXPECT_DOUBLE_EQ(first.time, 0.5);
    Seconds(10.0f);
    EXPECT_TRUE(source.isPlaying()) << "a loop never runs out";

    source.Play();
    ASSERT_EQ(output.plays().size(), 2u);
    EXPECT_TRUE(output.plays()[0].stopped) << "replaying replaces the voice";
    EXPECT_FALSE(output.plays()[1].stopped);
    source.Stop();
    EXPECT_TRUE(output.plays()[1].stopped);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsPlayingAtItsEnd) {
    source.clip = Clip("door", 0.5f);
    source.Play();
    Seconds(0.375f);
    EXPECT_TRUE(source.isPlaying());
    // The fourth frame brings the clock to exactly 0.5, and a clip counts as over at its length,
    // not after it.
    Seconds(0.125f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndStopWithTheSource) {
    source.clip = Clip("music", 0.5f);
    source.loop = true;
    source.Play();
    const AudioClip coin = AudioClip::Coin("coin", 8000);
    source.PlayOneShot(coin);
    source.PlayOneShot(coin);
    EXPECT_EQ(output.clipNames(), (std::vector<std::string>{"music", "coin", "coin"}));
    EXPECT_FALSE(output.plays()[0].stopped) << "a one-shot does not interrupt the clip";
    EXPECT_FALSE(output.plays()[1].loop);

    source.Stop();
    for (const auto& p : output.plays()) EXPECT_TRUE(p.stopped) << p.clip << " voice " << p.voice;
}

TEST_F(AudioSourceTest, LevelIsVolumeTimesScaleClampedToZeroToOne) {
    struct Case {
        float volume, scale, expected;
    };
    // The product is clamped, not its factors: 0.8 x 3.0 is 2.4 and gives 1.0, where clamping the
    // scale first would give 0.8. NaN has to end as silence, which a plain clamp would not do,
    // since comparisons with NaN are false.
    const std::vector<Case> cases{{0.8f, 0.5f, 0.4f},  {0.8f, 3.0f, 1.0f},  {1.5f, 1.0f, 1.0f},
                                  {-1.0f, 1.0f, 0.0f}, {0.5f, -2.0f, 0.0f}, {NAN, 1.0f, 0.0f}};
    const AudioClip coin = AudioClip::Coin("coin", 8000);
    for (const Case& c : cases) {
        source.volume = c.volume;
        source.PlayOneShot(coin, c.scale);
        EXPECT_FLOAT_EQ(output.plays().back().volume, c.expected) << c.volume << " x " << c.scale;
    }
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceSilencesIt) {
    source.clip = Clip("engine", 0.5f);
    source.loop = true;
    source.Play();
    source.SetEnabled(false);
    EXPECT_TRUE(output.plays()[0].stopped);

    auto& other = scene.CreateObject("Radio").AddComponent<AudioSource>();
    other.clip = Clip("radio", 0.5f);
    other.loop = true;
    other.Play();
    scene.Destroy(other.gameObject());
    // Destroy takes effect at the end of a frame, so one must run first. From then on other
    // dangles, and the check reads the output's record instead.
    Seconds(kFrame);
    EXPECT_TRUE(output.plays()[1].stopped);
}

TEST(AudioSource, WithoutAnOutputPlaysSilentlyAndWithoutAClipWarns) {
    Scene scene;
    FrameLoop loop(scene);
    auto& source = scene.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = Clip("music", 0.5f);
    source.Play();
    source.PlayOneShot(AudioClip::Coin());
    EXPECT_TRUE(source.isPlaying()) << "game code sees the same state with or without sound";
    loop.RunFor(1.0f, kFrame);
    EXPECT_FALSE(source.isPlaying());
    source.Stop();

    LogCapture log;
    source.clip.reset();
    source.Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Speaker'"));
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
