#pragma once
// The attribution stand-in: connected with an API key and a store type, it records each event
// the game reports (ad impressions) as a line of the events log.
#include <map>
#include <string>

class EventLog;

class AttributionSdk {
public:
    explicit AttributionSdk(EventLog* log = nullptr) noexcept : log_(log) {}

    // The instance for that key (this stand-in serves every key itself).
    AttributionSdk& ForApiKey(const std::string& apiKey);
    void SetAppStoreType(const std::string& storeType);
    void Connect();
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

    [[nodiscard]] int connects() const noexcept { return connects_; }
    [[nodiscard]] int eventsSent() const noexcept { return eventsSent_; }

private:
    EventLog* log_;
    std::string apiKey_, storeType_;
    int connects_ = 0;
    int eventsSent_ = 0;
};
