/*
 * Sends each log line to standard error, to a file once ToFile has opened one, and to the captures
 * alive at that moment. Info, Warning and Error all meet in Write, which works on the single
 * LogState behind State(). ToFile and SetConsoleLevel change that state, and a LogCapture enters
 * and removes itself in it. Quote stands apart and only builds text: Write passes a line on as it
 * is, so any escaping has to happen before the line gets there.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {

// The log's state lives in one function-local object so that its start-up order is defined.
struct LogState {
    // The console logger exists from the first use on; `file` stays null until ToFile succeeds, so
    // Write has to test it.
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    // Borrowed pointers: each capture takes itself out in its destructor.
    std::vector<LogCapture*> captures;
    LogState() {
        console =
            std::make_shared<spdlog::logger>("courier", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

// Built on the first call. A LogCapture calls this in its constructor, so even a static capture is
// destroyed before the state it must leave.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enumerators, which is then logged as information.
    return spdlog::level::info;
}

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not a whole, shortest
// encoding of a code point.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t point = 0;
    // c0 and c1 are left out because they could only begin overlong forms of points below 0x80.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        // Each following byte must look like 10xxxxxx; its low six bits are then shifted into the
        // point.
        if ((byte(i) & 0xc0u) != 0x80u) return 0;
        point = (point << 6) | (byte(i) & 0x3fu);
    }
    // Two-byte overlongs are already excluded by the lead range, so only lengths 3 and 4 are
    // tested: e0 80 80 decodes to 0, below 0x800, and is refused.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    if (overlong || surrogate || point > 0x10ffff) return 0;
    // C1 controls move a terminal as surely as C0 ones do.
    if (point >= 0x80 && point <= 0x9f) return 0;
    return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    constexpr std::string_view kHex = "0123456789abcdef";
    switch (byte) {
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\'':
            out += "\\'";
            return;
        case '\\':
            out += "\\\\";
            return;
        // Two hex digits, high half first: 0x1b becomes \x1b.
        default:
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0fu];
    }
}

void Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    // The line is an argument and not the format string, so braces in it are printed and not
    // parsed.
    state.console->log(ToSpd(level), "{}", line);
    if (state.file) {
        state.file->log(ToSpd(level), "{}", line);
        // Flushed after each line, so the file is not left behind in a buffer if the program dies.
        state.file->flush();
    }
    for (LogCapture* capture : state.captures) capture->Record(level, line);
}

}  // namespace

namespace Log {
void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

// On failure the file logger set by an earlier call, if there was one, stays in use.
bool ToFile(const std::string& path) {
    // The log may quote the save and the player's choices, so it is the owner's alone; opened
    // here first because the sink would make missing folders and follow a link or a FIFO.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat info {};
    // The mode given to open applies only when it creates the file; fchmod also narrows one that
    // was already there.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::fchmod(fd, 0600) == 0;
    ::close(fd);
    if (!regular) return false;
    try {
        // `true` empties the file, so each successful call starts a new log.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        auto logger = std::make_shared<spdlog::logger>("courier-file", sink);
        logger->set_pattern("%Y-%m-%dT%H:%M:%S.%e [%l] %v");
        State().file = logger;
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void SetConsoleLevel(LogLevel level) {
    State().console->set_level(ToSpd(level));
}

// Each step takes one plain character, one whole UTF-8 sequence or one escaped byte, and counts it
// as one character, so the cut never splits a sequence. 250 letters give the first 200 in quotes,
// then ... (250 bytes).
std::string Quote(std::string_view text) {
    std::string out = "'";
    std::size_t at = 0;
    std::size_t characters = 0;
    while (at < text.size() && characters < kQuotedLimit) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool plain = byte >= 0x20 && byte < 0x7f && byte != '\'' && byte != '\\';
        // Zero sends the byte to AppendEscaped. Only that one byte is used up, so decoding starts
        // again at the next.
        const std::size_t length = plain ? 1 : (byte >= 0x80 ? Utf8Length(text.substr(at)) : 0);
        if (length > 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            AppendEscaped(out, byte);
            ++at;
        }
        ++characters;
    }
    out += "'";
    if (at < text.size()) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}
}  // namespace Log

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    // Removes by address and not from the end, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    // The view may not outlive the call, so the text is copied.
    lines_.push_back({level, std::string(text)});
}

// Matches by substring, case included; an empty `part` matches any line of that level.
bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}
