/*
 * Checks the JSON snapshot of a scene, both as built in memory and as written to disk.
 * StateDump::Build gathers the state, and StateDump::Write stores it as indented text, returning
 * false with a message when the target cannot be written. The tests cover the exact layout, what a
 * failed write leaves in the folder, and the camera entry before and after a camera exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TempFolder.h"
#include "app/StateDump.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "presentation/CameraFollower.h"

namespace {

TEST(StateDump, WritesTimeFrameAndPrefsIndentedWithAFinalNewline) {
    TempFolder dir;
    const std::unique_ptr<Preferences> prefs = Preferences::OpenInMemory();
    ASSERT_TRUE(prefs->SetInt("Cash", 42));
    Scene scene;
    // The scene is handed a raw pointer. The preferences are declared before the scene, so they
    // are destroyed after it.
    scene.Provide<Preferences>(prefs.get());
    // Two frames of 0.25 s give time 0.5 and frame 2. Both values are exact in binary, so the text
    // holds no rounding digits.
    FrameLoop(scene).RunFor(0.5f, 0.25f);

    ASSERT_TRUE(StateDump::Write(scene, dir.path() / "a.json", nullptr));
    const std::string text = dir.Read("a.json");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // It also fixes the order of the keys.
    EXPECT_EQ(text.rfind("{\n  \"time\": 0.5,\n  \"frame\": 2,\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n  \"prefs\": {\n    \"Cash\": 42,"), std::string::npos) << text;
    // Converting to plain json drops the key order, so only the values are compared.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json(StateDump::Build(scene)));
}

// The old dump must survive a failed write whole, and no temporary file may be left behind.
TEST(StateDump, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder dir;
    Scene scene;
    dir.Write("old.json", "{\"old\": true}\n");
    // A folder with a file in it cannot be replaced by a file, which forces the write to fail at
    // its target.
    std::filesystem::create_directory(dir.path() / "folder");
    dir.Write("folder/keep", "x");

    std::string error;
    EXPECT_FALSE(StateDump::Write(scene, dir.path() / "folder", &error));
    EXPECT_NE(error.find("cannot write the state dump '" + (dir.path() / "folder").string() + "'"),
              std::string::npos)
        << error;
    EXPECT_FALSE(StateDump::Write(scene, dir.path() / "missing" / "a.json", &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    EXPECT_EQ(dir.Read("old.json"), "{\"old\": true}\n");
    // The iterator does not descend, so folder/keep is not counted.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // old.json and folder, no leftover .tmp file
    EXPECT_TRUE(StateDump::Write(scene, dir.path() / "old.json", nullptr));
    EXPECT_TRUE(nlohmann::json::parse(dir.Read("old.json")).contains("frame"));
}

// The camera is followed while focusing and back, at the position it has in the scene.
TEST(StateDump, CameraSaysWhetherItFocusesAndWhereItIs) {
    Scene scene;
    EXPECT_TRUE(StateDump::Build(scene)["camera"].is_null()) << "no game camera, no camera state";
    Transform& courier = scene.CreateObject("courier").transform();
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.transform().SetPosition({1.0f, 10.0f, -10.0f});
    auto& follower = camera.AddComponent<CameraFollower>();
    follower.target = Ref<Transform>(courier);
    FrameLoop loop(scene);
    // The follower gets one frame with its target before the first dump. No frame runs inside the
    // loop, so switching the focus cannot move the camera between dumps.
    loop.RunFrame(0.1f);
    for (bool focusing : {true, false}) {
        if (focusing) {
            follower.StartTiltCamera(Ref<Transform>(courier));
        } else {
            follower.StopTiltCamera();
        }
        const nlohmann::ordered_json dump = StateDump::Build(scene)["camera"];
        EXPECT_EQ(dump["focusing"], focusing);
        EXPECT_EQ(dump["position"], (nlohmann::ordered_json{1.0, 10.0, -10.0}));
    }
}

}  // namespace
