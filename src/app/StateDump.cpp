#include "app/StateDump.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

#include "core/SavedState.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Preferences.h"

namespace {

nlohmann::json Time(const Scene& scene) {
    return scene.preciseTime();
}

nlohmann::json Frame(const Scene& scene) {
    return scene.frameCount();
}

nlohmann::json Prefs(const Scene& scene) {
    const Preferences* prefs = scene.Service<Preferences>();
    return prefs != nullptr ? SavedState::Read(*prefs) : nlohmann::json::object();
}

struct DumpKey {
    std::string_view key;
    nlohmann::json (*build)(const Scene&);
};

constexpr std::array kKeys{
    DumpKey{"time", &Time},
    DumpKey{"frame", &Frame},
    DumpKey{"prefs", &Prefs},
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string ErrnoText() {
    return std::generic_category().message(errno);
}

// Writes and closes `text` into a new file at `path`; returns the reason it failed, or empty.
std::string WriteWhole(const std::filesystem::path& path, const std::string& text) {
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return ErrnoText();
    }
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0) {
        return ErrnoText();
    }
    if (std::fclose(file.release()) != 0) {
        return ErrnoText();
    }
    return {};
}

bool Fail(const std::filesystem::path& file, const std::string& why, std::string* error) {
    const std::string message = "cannot write the state dump '" + file.string() + "': " + why;
    Log::Error(message);
    if (error != nullptr) {
        *error = message;
    }
    return false;
}

}  // namespace

nlohmann::ordered_json StateDump::Build(const Scene& scene) {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const DumpKey& entry : kKeys) {
        dump[std::string(entry.key)] = entry.build(scene);
    }
    return dump;
}

bool StateDump::Write(const Scene& scene, const std::filesystem::path& file, std::string* error) {
    const std::string text = Build(scene).dump(2) + "\n";
    // Beside the target, so the rename stays on one file system and is atomic.
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(getpid());
    if (std::string why = WriteWhole(temp, text); !why.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(file, why, error);
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail(file, ec.message(), error);
    }
    return true;
}
