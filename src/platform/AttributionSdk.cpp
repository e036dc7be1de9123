/*
 * Keeps the key and store type, counts connects and events, and logs both when a log is set. The
 * connect line reports the key and store type held at that moment, so set them first.
 */
#include "platform/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include "platform/EventLog.h"

AttributionSdk& AttributionSdk::ForApiKey(const std::string& apiKey) {
    apiKey_ = apiKey;
    return *this;
}

void AttributionSdk::SetAppStoreType(const std::string& storeType) {
    storeType_ = storeType;
}

void AttributionSdk::Connect() {
    ++connects_;
    if (log_)
        log_->Append("attribution", "connect", {{"storeType", storeType_}, {"hasApiKey", !apiKey_.empty()}});
}

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    ++eventsSent_;
    if (log_) log_->Append("attribution", name, nlohmann::json(values));
}
