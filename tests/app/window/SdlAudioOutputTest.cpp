// The windowed game's sound output on SDL's dummy audio device (it mixes without a sound card),
// and with no device at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/window/SdlAudioOutput.h"
#include "delivery/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/SoundManager.h"
#include "world/CityTestScene.h"

namespace {

// Sets SDL's audio driver for one test and puts the old setting back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The value is copied into a string before setenv runs, because the pointer from getenv
        // may not stay valid once the variable changes.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    // An empty optional means the variable did not exist, so it is removed again. A variable that
    // was set to an empty text is put back as empty, which is a different state.
    ~AudioDriver() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    // Empty when the variable was not set at construction.
    std::optional<std::string> old_;
};

AudioClip Beep(const std::string& name, float hz) {
    return AudioClip::Tone(name, hz, 0.5f);
}

TEST(SdlAudioOutput, VoicesAreTheRecordersAndAStaleVoiceNeverStopsANewerSound) {
    // Declared before the output, so the driver name is in place when open() runs, and the output
    // is destroyed before the old setting comes back.
    AudioDriver dummy("dummy");
    NullAudioOutput recorder;
    SdlAudioOutput out(&recorder);
    ASSERT_TRUE(out.open());
    const AudioClip hum = Beep("hum", 220.0f);
    const AudioVoiceId first = out.Play(hum, 0.5f, true);
    out.Stop(first);
    const AudioVoiceId second = out.Play(hum, 0.5f, true);  // the mixer takes the first free channel
    // The first voice has already ended, and the second may sit on the same channel. A stop that
    // looked at the channel alone would bring the count to 0 here instead of 1.
    out.Stop(first);
    EXPECT_EQ(out.voicesPlaying(), 1) << "stopping an ended voice must not silence its channel's new sound";
    out.Stop(second);
    EXPECT_EQ(out.voicesPlaying(), 0);

    // The recorder passed to the constructor sees the same two plays under the ids that Play
    // returned, including the stop of the first.
    ASSERT_EQ(recorder.plays().size(), 2u);
    EXPECT_EQ(recorder.plays()[0].voice, first);
    EXPECT_TRUE(recorder.plays()[0].stopped);
    EXPECT_EQ(recorder.plays()[1].voice, second);
}

TEST(SdlAudioOutput, EachDistinctClipIsConvertedOnceEvenWhenTwoShareAName) {
    AudioDriver dummy("dummy");
    SdlAudioOutput out;
    ASSERT_TRUE(out.open());
    const AudioClip low = Beep("tap", 300.0f);
    const AudioClip high = Beep("tap", 600.0f);
    // Three plays of one clip need one conversion. Stopping each voice at once shows that the
    // converted sound outlives the voice that first needed it.
    for (int i = 0; i < 3; ++i) out.Stop(out.Play(low, 1.0f, false));
    EXPECT_EQ(out.conversions(), 1);
    // This clip is also named "tap" but sounds at 600 Hz. A cache keyed by name would stay at one
    // conversion and play the 300 Hz tone.
    out.Stop(out.Play(high, 1.0f, false));
    EXPECT_EQ(out.conversions(), 2);
}

// The whole game on the window's output: its music is SoundManager's background source, started
// as the splash ends, so the saved "Sound" decides then whether anything plays, and the toggle
// stops and starts it.
TEST(SdlAudioOutput, TheGamesMusicFollowsTheSoundSettingFromTheEndOfTheSplash) {
    struct Case {
        int savedSound;
        bool musicAtStart;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE("Sound " + std::to_string(c.savedSound));
        AudioDriver dummy("dummy");
        SdlAudioOutput out;
        ASSERT_TRUE(out.open());
        // The city is declared after the output, so it is destroyed first and the pointer it is
        // given stays valid for its whole life.
        CityTest::CityScene city;
        city.scene.Provide<AudioOutput>(&out);
        city.prefs->SetInt("Sound", c.savedSound);
        ASSERT_TRUE(city.Load(CityTest::FixtureFiles()));
        const AudioSource& music = *SoundManager::inst->bgAudioSource;
        // One frame is a sixtieth of a second, well inside the splash, so the music must be silent
        // even with Sound saved as 1.
        city.runtime.loop().RunFrame(1.0f / 60.0f);
        EXPECT_FALSE(music.isPlaying()) << "the music waits for the splash";
        city.Run(8.0f);
        EXPECT_EQ(music.isPlaying(), c.musicAtStart);
        EXPECT_EQ(out.voicesPlaying(), c.musicAtStart ? 1 : 0)
            << "nothing else may sound while the game waits";

        // The button flips the setting, so each case ends opposite to its start: saved 1 goes from
        // one voice to none, saved 0 from none to playing.
        UIManager::Instance->SettingSoundButton();
        EXPECT_EQ(music.isPlaying(), !c.musicAtStart);
        if (c.musicAtStart) {
            EXPECT_EQ(out.voicesPlaying(), 0) << "switching sound off silences the music";
        } else {
            // A lower bound, so another sound beside the music does not fail the test.
            EXPECT_GE(out.voicesPlaying(), 1) << "switching sound on starts the music";
        }
    }
}

TEST(SdlAudioOutput, WithNoDeviceItRunsSilentAfterOneWarningAndStillRecords) {
    AudioDriver none("no-such-driver");
    // The capture starts before open(), which is where the one warning is written.
    LogCapture log;
    NullAudioOutput recorder;
    SdlAudioOutput out(&recorder);
    EXPECT_FALSE(out.open());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "running silent"));
    // Without a device Play still returns a real voice id and passes the clip on to the recorder.
    const AudioVoiceId voice = out.Play(Beep("coin", 880.0f), 1.0f, false);
    EXPECT_NE(voice, kNoAudioVoice);
    EXPECT_EQ(recorder.clipNames(), std::vector<std::string>{"coin"});
    // The count is still 1 after a play, so the warning is not repeated per sound.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
