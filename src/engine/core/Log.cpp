#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace {

// The log's state lives in one function-local object so that its start-up order is defined.
struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<LogCapture*> captures;
    LogState() {
        console =
            std::make_shared<spdlog::logger>("courier", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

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
    return spdlog::level::info;
}

void Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    state.console->log(ToSpd(level), "{}", line);
    if (state.file) {
        state.file->log(ToSpd(level), "{}", line);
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

bool ToFile(const std::string& path) {
    try {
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
}  // namespace Log

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.level == level && line.text.find(part) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}
