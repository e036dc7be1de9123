#include <gtest/gtest.h>

#include <string>

#include "core/DataHandler.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"
#include "world/GameSceneBuilder.h"

namespace {

// A record the game cannot read is named in the log at every start; what it holds came from
// the file, so the line shows a short, escaped piece of it, never the whole text as it is.
TEST(DataHandlerLog, AnUnreadableRecordIsQuotedShortAndEscaped) {
    auto prefs = Preferences::OpenInMemory();
    const std::string record = "\x1b]0;owned\x07\x1b[2J" + std::string(4 * 1024 * 1024, '{');
    prefs->SetString("PlayerDataString", record);
    LogCapture log;
    Scene scene;
    scene.Provide<Preferences>(prefs.get());
    BuildGameScene(scene);
    FrameLoop(scene).RunFrame(1.0f / 60);

    bool named = false;
    for (const LogCapture::Line& line : log.lines()) {
        EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text.substr(0, 80);
        EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 80);
        if (line.text.find("PlayerDataString ignored") == std::string::npos) continue;
        named = true;
        EXPECT_NE(line.text.find("'\\x1b]0;owned\\x07\\x1b[2J{{{"), std::string::npos) << line.text;
        EXPECT_NE(line.text.find("(4194318 bytes)"), std::string::npos) << line.text;
    }
    EXPECT_TRUE(named);
}

}  // namespace
