#include "app/SaveFiles.h"

#include <sys/stat.h>

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A file as the system knows it, whatever path leads there.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Before the game has made the folder nothing of the save exists; the name and the folder's
// spelled path are all there is to go by.
bool NamedInFolderToBe(const fs::path& dataDir, const fs::path& output) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(FolderOf(output), ec);
    if (ec) return false;
    const fs::path data = fs::weakly_canonical(dataDir, ec);
    return !ec && folder == data;
}

bool AnotherLinkToASaveFile(const fs::path& dataDir, FileId file) {
    std::error_code ec;
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (SaveFiles::IsSaveName(it->path().filename().string()) && IdOf(it->path()) == file) return true;
    }
    return false;
}

}  // namespace

bool SaveFiles::IsSaveName(std::string_view name) {
    return name.starts_with("prefs.sqlite3") || name.starts_with("events.jsonl") ||
           name.starts_with("prefs.lock");
}

bool SaveFiles::Holds(const fs::path& dataDir, const fs::path& output) {
    const bool saveName = IsSaveName(output.filename().string());
    const std::optional<FileId> folder = IdOf(dataDir);
    if (!folder) return saveName && NamedInFolderToBe(dataDir, output);
    const std::optional<FileId> file = IdOf(output);
    if (file == folder) return true;
    if (saveName && IdOf(FolderOf(output)) == folder) return true;
    return file && AnotherLinkToASaveFile(dataDir, *file);
}
