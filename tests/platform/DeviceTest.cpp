// Opening addresses: only https, and the opener started gets none of the game's open files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "platform/Device.h"

namespace {

// A folder of its own under the system's temporary folder, removed afterwards.
struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "device-test-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

TEST(Device, OnlyHttpsAddressesAreOpenedAndPlainHttpIsRefusedWithAWarning) {
    Device device(false);
    LogCapture log;
    EXPECT_FALSE(device.OpenAddress("http://couriercity.example/privacy"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "only https addresses are opened"));
    EXPECT_TRUE(device.opened().empty());
    EXPECT_TRUE(device.OpenAddress("https://couriercity.example/privacy"));
    EXPECT_EQ(device.opened(), (std::vector<std::string>{"https://couriercity.example/privacy"}));
}

TEST(Device, TheOpenerInheritsNoOpenFileOfTheGame) {
    Folder dir;
    ASSERT_FALSE(dir.path.empty());
    const std::filesystem::path seen = dir.path / "fds";
    const std::filesystem::path opener = dir.path / "opener";
    {
        // The descriptors the opener holds, written once it runs ($$: the opener's own shell).
        std::ofstream script(opener);
        script << "#!/bin/sh\nls /proc/$$/fd > '" << seen.string() << ".part'\nmv '" << seen.string()
               << ".part' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // A file the game holds open without close-on-exec, as a log or a save might be, on a
    // number no shell uses for itself.
    constexpr int kLeaky = 57;
    const int fd = ::open((dir.path / "save").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::dup2(fd, kLeaky), kLeaky);
    ::close(fd);

    Device device(true, opener.string());
    ASSERT_TRUE(device.OpenAddress("https://couriercity.example/store"));
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(kLeaky);
    std::ifstream in(seen);
    ASSERT_TRUE(in) << "the opener did not run";
    std::string name;
    while (in >> name) EXPECT_NE(name, std::to_string(kLeaky)) << "the opener holds the game's file";
}

}  // namespace
