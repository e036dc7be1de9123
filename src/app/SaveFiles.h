#pragma once
// The files that make up a save in its data folder (the store, its journal files, its damaged
// copies, the events log, the lock) and the check that keeps every output of the game off them.
// Files are compared, not paths: a path through "..", a doubled slash, a link to the folder or
// another hard link to a file of the save names the same file and is refused the same way.
#include <filesystem>
#include <string_view>

class SaveFiles {
public:
    // Why such an output is refused, after "cannot write 'FILE': ".
    static constexpr const char* kRefusal =
        "it is a file of the save in the data folder; choose another path";

    // True for a name a file of the save has, or would have, in the data folder.
    [[nodiscard]] static bool IsSaveName(std::string_view name);
    // True when writing `output` would replace or create a file of the save in `dataDir`, or the
    // folder itself. Asked again at each write, as a folder on the way may have changed since.
    [[nodiscard]] static bool Holds(const std::filesystem::path& dataDir,
                                    const std::filesystem::path& output);
};
