#pragma once
// The analytics stand-in: configured with the build's game keys, it records its start-up in the
// events log.
#include <string>
#include <utility>

class EventLog;

class AnalyticsSdk {
public:
    AnalyticsSdk(EventLog* log, std::string gameKey, std::string secretKey) noexcept
        : log_(log), gameKey_(std::move(gameKey)), secretKey_(std::move(secretKey)) {}

    void Initialize();
    [[nodiscard]] int initializations() const noexcept { return initializations_; }

private:
    EventLog* log_;
    std::string gameKey_, secretKey_;
    int initializations_ = 0;
};
