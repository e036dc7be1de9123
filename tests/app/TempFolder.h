#pragma once
// A fresh, empty folder under the system's temporary folder, removed with everything in it.
#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    // Writes `text` to path()/name and returns that path.
    std::filesystem::path Write(std::string_view name, std::string_view text) const;
    // The contents of path()/name, or empty when it cannot be read.
    [[nodiscard]] std::string Read(std::string_view name) const;
    // The contents of any file, or empty when it cannot be read.
    [[nodiscard]] static std::string ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path path_;
};
