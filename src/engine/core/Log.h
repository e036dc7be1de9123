#pragma once
// The engine log: plain lines at information, warning and error level, on spdlog. Tests
// capture the lines with LogCapture.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// Sends the log to `path` as well as to standard error. Returns false if it cannot be opened.
[[nodiscard]] bool ToFile(const std::string& path);
// Below `level` nothing reaches standard error (files and captures still see every line).
void SetConsoleLevel(LogLevel level);

// Text from outside the game (a file, a save, a script, an argument) made safe for one log or
// error line: in single quotes, cut after kQuotedLimit characters with the full length said,
// control characters, quotes, backslashes and bytes that are not UTF-8 written as escapes, so
// nothing it holds can move the terminal, forge a line or flood the log.
inline constexpr std::size_t kQuotedLimit = 200;
[[nodiscard]] std::string Quote(std::string_view text);
}  // namespace Log

// Records every line logged while it lives; captures nest.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<Line>& lines() const noexcept { return lines_; }
    [[nodiscard]] bool Contains(LogLevel level, std::string_view part) const;
    [[nodiscard]] int Count(LogLevel level) const;
    void Record(LogLevel level, std::string_view text);

private:
    std::vector<Line> lines_;
};
