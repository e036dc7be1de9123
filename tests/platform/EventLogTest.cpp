// The outside services' record: one JSON line per event, readable by its owner only, and no
// key or identifier of the build settings written as itself.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/BuildSettings.h"
#include "platform/EventLog.h"

namespace {

TEST(EventLog, AppendsOwnerOnlyLinesWithTheSettingsSecretsConcealed) {
    std::string pattern = (std::filesystem::temp_directory_path() / "events-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir(pattern);
    const std::filesystem::path file = dir / "events.jsonl";

    BuildSettings settings{};
    settings.bannerAdUnit = "0123456789abcdef";
    settings.adSdkKey = "sdk-key-sdk-key";
    double now = 6.0004;
    // The clock callback reads `now` by reference, so assigning to the variable below changes the
    // time that later events get.
    EventLog log(file, [&now] { return now; });
    // The values to conceal must be registered before the first Append, because each line is
    // checked in the file as it was written.
    log.ConcealSettings(settings);
    ASSERT_TRUE(
        log.Append("attribution", "af_revenue",
                   {{"ad_unit", "0123456789abcdef"}, {"ad_type", "BannerAd"}, {"placement", "Bottom"}}));
    now = 7.0;
    // The key sits inside longer text and occurs twice, so replacing whole values or just the
    // first match would not be enough.
    ASSERT_TRUE(log.Append("social", "note", {{"text", "key sdk-key-sdk-key twice sdk-key-sdk-key"}}));

    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    // The raw text is searched rather than parsed fields, so a secret left anywhere in a line is
    // found.
    EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(text.find("sdk-key-sdk-key"), std::string::npos);

    std::istringstream lines(text);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const nlohmann::json first = nlohmann::json::parse(line);
    EXPECT_EQ(first["sdk"], "attribution");
    EXPECT_EQ(first["event"], "af_revenue");
    // The clock gave 6.0004, but the time is recorded with less precision, as 6.0.
    EXPECT_DOUBLE_EQ(first["time"].get<double>(), 6.0);
    // A concealed value is replaced by its setting's name in angle brackets, while the other
    // parameters stay as given.
    EXPECT_EQ(
        first["params"],
        (nlohmann::json{{"ad_unit", "<bannerAdUnit>"}, {"ad_type", "BannerAd"}, {"placement", "Bottom"}}));
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(nlohmann::json::parse(line)["params"]["text"], "key <adSdkKey> twice <adSdkKey>");
    EXPECT_FALSE(std::getline(lines, line));
    std::filesystem::remove_all(dir);
}

}  // namespace
