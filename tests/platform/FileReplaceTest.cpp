/*
 * Checks that replacing a file leaves it with owner-only permissions and that targets other than
 * regular files or new paths are refused untouched. Each test works in its own temporary folder
 * and passes Replace a callback that receives the path of a temporary file to fill. Both the
 * callback and Replace report success as an empty string and failure as a reason.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileReplace.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    fs::path path;
    // mkdtemp fills in the X characters in place, so `name` holds the real folder afterwards. On
    // failure the path stays empty, which is why the tests assert on it first.
    Folder() {
        std::string name = (fs::temp_directory_path() / "courier-replace-XXXXXX").string();
        path = ::mkdtemp(name.data()) ? fs::path(name) : fs::path();
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

unsigned Mode(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 0777u;
}

// Writers open their temporary with the ordinary fopen, which would give it the umask's mode;
// the file they fill must still end up the owner's alone, new or replacing a wider one.
TEST(FileReplace, TheFileWrittenIsReadableByItsOwnerOnly) {
    Folder dir;
    ASSERT_FALSE(dir.path.empty());
    const auto write = [](const fs::path& temp) {
        std::FILE* file = std::fopen(temp.c_str(), "wb");
        if (file == nullptr) return std::string("cannot open");
        std::fputs("new", file);
        return std::fclose(file) == 0 ? std::string() : std::string("cannot close");
    };
    const fs::path fresh = dir.path / "fresh.json";
    const fs::path wide = dir.path / "wide.json";
    // The unnamed stream closes at the end of this statement, so the old content is on disk before
    // the permissions are widened.
    std::ofstream(wide) << "old";
    fs::permissions(wide, fs::perms(0644));
    for (const fs::path& target : {fresh, wide}) {
        EXPECT_EQ(FileReplace::Replace(target, write), "") << target;
        EXPECT_EQ(Mode(target), 0600u) << target;
    }
}

TEST(FileReplace, OnlyARegularFileOrANewPathIsReplaced) {
    Folder dir;
    ASSERT_FALSE(dir.path.empty());
    std::ofstream(dir.path / "file") << "x";
    ASSERT_EQ(::mkfifo((dir.path / "fifo").c_str(), 0600), 0);
    fs::create_symlink(dir.path / "file", dir.path / "link");
    fs::create_symlink(dir.path / "nowhere", dir.path / "dangling");
    struct Case {
        fs::path target;
        std::string why;
    };
    const Case cases[]{
        {dir.path / "file", ""},
        {dir.path / "new", ""},
        {dir.path / "fifo", "it is a FIFO; only a regular file is replaced"},
        {dir.path / "link", "it is a symbolic link; only a regular file is replaced"},
        {dir.path / "dangling", "it is a symbolic link; only a regular file is replaced"},
        {"/dev/null", "it is a device; only a regular file is replaced"},
        {dir.path, "it is a folder"},
    };
    int writes = 0;
    for (const Case& c : cases) {
        // Refusal is asked before Replace runs, while the target is still in its initial state,
        // and both must give the same reason.
        EXPECT_EQ(FileReplace::Refusal(c.target), c.why) << c.target;
        // This callback only counts its calls, so the total of 2 shows that a refused target never
        // gets as far as writing.
        const std::string why = FileReplace::Replace(c.target, [&writes](const fs::path&) {
            ++writes;
            return std::string();
        });
        EXPECT_EQ(why, c.why) << c.target;
    }
    EXPECT_EQ(writes, 2) << "only the file and the new path are written";
    // The refused entries must keep their kind. Renaming a finished file over them would have
    // turned them into regular files.
    EXPECT_TRUE(fs::is_fifo(dir.path / "fifo"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "link"));
    EXPECT_TRUE(fs::is_symlink(dir.path / "dangling"));
}

}  // namespace
