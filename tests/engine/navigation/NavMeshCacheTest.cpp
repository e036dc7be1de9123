/*
 * Builds meshes through a cache folder and checks when the stored file is used, ignored or
 * replaced. The file's path comes from a hash of the input's content, so equal input finds the
 * same file and changed input finds another. A damaged file must lead to a fresh build, a warning
 * and a rewritten file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavTestScenes.h"

using namespace navtest;

namespace {

// A fresh cache folder per test, removed afterwards.
class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps runs at the same time apart, and the test name does so for tests
        // within a run. The folder is removed first in case an earlier run left one.
        dir_ = std::filesystem::temp_directory_path() /
               ("courier-navcache-" + std::to_string(std::random_device{}()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // ASSERT macros need a function that returns void, so this one records the failure with EXPECT
    // and may still return null; callers check the pointer before using it.
    std::unique_ptr<NavMesh> Cached(const NavMeshInput& input) {
        std::string error;
        auto mesh = NavMesh::BuildCached(input, dir_, &error);
        EXPECT_NE(mesh, nullptr) << error;
        return mesh;
    }

    std::filesystem::path dir_;
};

std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST_F(NavMeshCacheTest, SecondBuildLoadsTheFileAndGivesTheSamePath) {
    const NavMeshInput input = WallScene();
    auto built = Cached(input);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->loadedFromCache());
    const auto file = NavMeshCachePath(dir_, NavMeshContentHash(input));
    ASSERT_TRUE(std::filesystem::exists(file));

    auto loaded = Cached(input);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->loadedFromCache());
    std::vector<glm::vec3> builtPath;
    std::vector<glm::vec3> loadedPath;
    ASSERT_TRUE(built->FindPath(kWest, kEast, builtPath));
    ASSERT_TRUE(loaded->FindPath(kWest, kEast, loadedPath));
    EXPECT_EQ(builtPath, loadedPath);

    // Other input never reads this file.
    NavMeshInput moved = input;
    // Moving the wall from z = 0 to z = 3 changes the hash, so the file already in the folder is
    // not looked at.
    moved.obstacles[0].center.z = 3.0f;
    auto other = Cached(moved);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->loadedFromCache());
}

TEST_F(NavMeshCacheTest, DamagedFileIsRebuiltWithAWarning) {
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> damage;
    };
    // XOR with a nonzero value is sure to change the byte. The trailing-bytes case leaves the
    // original content whole, so a correct beginning alone must not be accepted.
    const Case cases[] = {
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"truncated", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
        {"flipped tile byte", [](std::vector<char>& b) { b[b.size() - 100] ^= 0x5a; }},
        {"flipped header byte", [](std::vector<char>& b) { b[3] ^= 0x01; }},
        {"trailing bytes", [](std::vector<char>& b) { b.insert(b.end(), 16, '\0'); }},
        {"not a cache file", [](std::vector<char>& b) { b.assign(5000, 'x'); }},
    };
    const NavMeshInput input = WallScene();
    const auto file = NavMeshCachePath(dir_, NavMeshContentHash(input));
    ASSERT_NE(Cached(input), nullptr);
    const std::vector<char> good = ReadAll(file);
    for (const Case& c : cases) {
        // Each case damages its own copy of the good bytes, so the damage does not add up.
        std::vector<char> bytes = good;
        c.damage(bytes);
        WriteAll(file, bytes);
        {
            LogCapture log;
            auto rebuilt = Cached(input);
            ASSERT_NE(rebuilt, nullptr) << c.what;
            EXPECT_FALSE(rebuilt->loadedFromCache()) << c.what;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "cache")) << c.what;
        }
        // Comparing byte for byte also requires that building the same input twice writes
        // identical files.
        EXPECT_EQ(ReadAll(file), good) << c.what << ": the rebuild should rewrite the file";
    }
}
