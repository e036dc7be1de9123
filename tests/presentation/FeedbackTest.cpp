/*
 * Checks sound, haptic and toast feedback and the settings buttons, with recorders in place of
 * real outputs. The fixture offers the recorders and an in-memory save to the scene as services,
 * builds the interface by hand and runs one frame; tests then call a service or press a settings
 * button and read back the save, the recorders and the toast. Sound obeys its saved setting, while
 * toasts ignore theirs. The last test starts real processes and searches the system's process list
 * for leftovers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Canvas.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "presentation/NotificationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"

namespace {

BuildSettings WithPrivacyAddress(std::string address) {
    BuildSettings s;
    s.privacyPolicyUrl = std::move(address);
    return s;
}

// The three feedback services and the settings screen over a save in memory, with sounds and
// haptics recorded instead of played.
struct Feedback : ::testing::Test {
    // The scene is given plain pointers to these services, so they are declared before it: members
    // are destroyed in reverse order and the scene goes first.
    std::unique_ptr<Preferences> prefs = Preferences::OpenInMemory();
    NullAudioOutput audio;
    RecordingHapticsOutput hapticsOut;
    Haptics haptics{&hapticsOut};
    BuildSettings settings = WithPrivacyAddress("https://couriercity.example/privacy");
    Device device{false};
    Scene scene;
    FrameLoop loop{scene};
    UIManager* ui = nullptr;
    SoundManager* sound = nullptr;
    RectTransform* toast = nullptr;

    void SetUp() override {
        audio.SetClock([this] { return scene.preciseTime(); });
        scene.Provide<Preferences>(prefs.get());
        scene.Provide<AudioOutput>(&audio);
        scene.Provide<Haptics>(&haptics);
        scene.Provide<BuildSettings>(&settings);
        scene.Provide<Device>(&device);
        // Services are in place before the first component is added, and the references between
        // components are filled in before EndLoad and the first frame.
        scene.BeginLoad();
        scene.CreateObject("DataHandler").AddComponent<DataHandler>();
        GameObject& sm = scene.CreateObject("SoundManager");
        sound = &sm.AddComponent<SoundManager>();
        auto& music = scene.CreateObject("Music", &sm.transform()).AddComponent<AudioSource>();
        music.clip = std::make_shared<AudioClip>(AudioClip::Tone("music", 220.0f, 2.0f));
        music.loop = true;
        sound->bgAudioSource = Ref<AudioSource>(music);
        sound->otherAudioSource = Ref<AudioSource>(sm.AddComponent<AudioSource>());
        sound->buttonPressClip = std::make_shared<AudioClip>(AudioClip::Tone("button", 880.0f, 0.05f));
        sound->newBlockUnlockClip = std::make_shared<AudioClip>(AudioClip::Coin("unlock"));
        scene.CreateObject("VibrationManager").AddComponent<VibrationManager>();
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& panel = scene.CreateObject("Toast", &canvas.transform());
        toast = &panel.AddComponent<RectTransform>();
        auto& label = scene.CreateObject("Text", &panel.transform()).AddComponent<Text>();
        panel.SetActive(false);
        auto& notes = scene.CreateObject("NotificationHandler").AddComponent<NotificationHandler>();
        notes.container = Ref<RectTransform>(*toast);
        notes.text = Ref<Text>(label);
        ui = &scene.CreateObject("UIManager").AddComponent<UIManager>();
        // The ids only need to differ: SettingsToggles tells on (1) from off (2) by them.
        ui->onSprite.iconId = 1;
        ui->offSprite.iconId = 2;
        ui->soundImage =
            Ref<Image>(scene.CreateObject("SoundToggle", &canvas.transform()).AddComponent<Image>());
        scene.EndLoad();
        loop.RunFrame(0.01f);
    }
    void Run(float seconds) { loop.RunFor(seconds, 0.01f); }
    std::string ToastText() { return NotificationHandler::Instance->text->text; }
};

TEST_F(Feedback, UnlockWithSoundOffStillBuzzesButPlaysAndLogsNothing) {
    prefs->SetInt("Sound", 0);
    LogCapture log;
    sound->NewBlockUnlockSound();
    // Empty even after the fixture's own frame, so setup starts no music; a clip found in a test
    // was started by that test.
    EXPECT_TRUE(audio.clipNames().empty());
    EXPECT_EQ(hapticsOut.names(), (std::vector<std::string>{"success"}));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "NewBlockUnlock"));

    prefs->SetInt("Sound", 1);
    sound->NewBlockUnlockSound();
    EXPECT_EQ(audio.clipNames(), (std::vector<std::string>{"unlock"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "NewBlockUnlock"));
}

TEST_F(Feedback, ASecondToastReplacesTheFirstAndStaysItsFullTime) {
    NotificationHandler& notes = *NotificationHandler::Instance;
    notes.ShowNotification("Not enough coins!");
    Run(1.0f);  // the first is showing, waiting its 2 s
    EXPECT_FLOAT_EQ(toast->anchoredPosition.y, -60.0f);
    notes.ShowNotification("Not enough food!");
    EXPECT_EQ(ToastText(), "Not enough food!");
    EXPECT_FLOAT_EQ(toast->anchoredPosition.y, 150.0f) << "jumps back up at once";
    // Now 3.2 s after the first toast began, past its end at 2.7, but 2.2 s into the second, which
    // stays put until 2.35. A leftover timer of the first would have moved or hidden the panel.
    Run(2.2f);  // where the first would have slid out
    EXPECT_TRUE(toast->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(toast->anchoredPosition.y, -60.0f);
    // Now 2.8 s into the second toast, just past its own 2.7.
    Run(0.6f);  // 0.35 in, 2 shown, 0.35 out
    EXPECT_FALSE(toast->gameObject().activeSelf());
    EXPECT_EQ(notes.shown(), (std::vector<std::string>{"Not enough coins!", "Not enough food!"}));
}

TEST_F(Feedback, ToastsShowWhateverTheNotificationSetting) {
    ui->SettingNotificationButton();
    // The fallback is the opposite of the expected value, here and in SettingsToggles, so a key
    // that was never saved fails the test.
    EXPECT_EQ(prefs->GetInt("Notification", 1), 0);
    NotificationHandler::Instance->ShowNotification("Max Upgraded!");
    Run(0.4f);
    EXPECT_TRUE(toast->gameObject().activeSelf());
}

TEST_F(Feedback, SettingsToggles) {
    ui->SettingVibrationButton();  // off
    ui->SettingVibrationButton();  // on
    EXPECT_TRUE(hapticsOut.names().empty()) << "the vibration toggle never vibrates";
    EXPECT_EQ(prefs->GetInt("Vibration", 0), 1);

    ui->SettingNotificationButton();
    EXPECT_EQ(hapticsOut.names(), (std::vector<std::string>{"selection"}));

    ui->SettingSoundButton();  // off: music stops, no click
    EXPECT_EQ(prefs->GetInt("Sound", 1), 0);
    EXPECT_EQ(ui->soundImage->sprite.iconId, 2);
    // Taken before sound comes back on. The press that turned it off adds no click, so the count
    // is 3 and not 4.
    const auto clicks = audio.clipNames();
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "button"), 3)
        << "two vibration clicks and one notification click";
    ui->SettingSoundButton();  // on: music starts and the click is heard
    EXPECT_EQ(ui->soundImage->sprite.iconId, 1);
    const auto names = audio.clipNames();
    EXPECT_EQ(names.back(), "button");
    EXPECT_NE(std::find(names.begin(), names.end(), "music"), names.end());
}

TEST_F(Feedback, PrivacyPolicyIsOnlyLoggedHeadless) {
    LogCapture log;
    ui->SettingPrivacyPolicy();
    EXPECT_EQ(device.opened(), (std::vector<std::string>{"https://couriercity.example/privacy"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Open address: https://couriercity.example/privacy"));
    // The second has the https scheme and is still expected to fail with a space in it, so a check
    // of the scheme alone is not enough.
    for (const char* bad : {"file:///etc/passwd", "https://x.example/a b", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(device.OpenAddress(bad)) << bad;
    }
}

// Processes whose parent is this test: still running or finished and not yet waited for.
std::vector<std::string> OwnChildren() {
    std::vector<std::string> children;
    const std::string self = std::to_string(getpid());
    std::error_code ec;
    // With an error code, a /proc that can't be opened gives an empty listing instead of an
    // exception, and then no children are reported.
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // Entries that aren't processes give no line to read, and a process may end between being
        // listed and being read.
        if (!std::getline(stat, line)) continue;
        // A line reads like 42 (my prog) Z 17: number, name, state, parent. The name may itself
        // hold spaces or brackets, so the fields are read from after the last closing one.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state, parent;
        rest >> state >> parent;
        if (parent == self) children.push_back(entry.path().filename().string() + " (" + state + ")");
    }
    return children;
}

TEST_F(Feedback, EachPrivacyPolicyPressLeavesNoZombieBehind) {
    Device opening{true, "true"};  // an opener that is done at once
    // Takes the place of the fixture's device, which only logs; the count of two below shows that
    // both presses reached this one.
    scene.Provide<Device>(&opening);
    ui->SettingPrivacyPolicy();
    ui->SettingPrivacyPolicy();
    EXPECT_EQ(opening.opened().size(), 2u);
    // The openers end on their own; a child nobody waits for would stay a zombie for good.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Running and finished children both count, so a single look right after the presses could
    // catch an opener still at work. Looking again every 20 ms gives it time to end, while a
    // zombie stays in the list until the 30 s are up and fails the test.
    std::vector<std::string> left = OwnChildren();
    while (!left.empty() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        left = OwnChildren();
    }
    EXPECT_TRUE(left.empty()) << "children left: " << ::testing::PrintToString(left);
}

}  // namespace
