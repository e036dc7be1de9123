/*
 * Appends events to a file as single JSON lines, with registered values in their parameters
 * swapped for placeholder names. ConcealSettings and Conceal fill secrets_, which Append applies
 * through Concealed just before writing. A value therefore has to be registered before the first
 * event that may carry it.
 */
#include "platform/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/OwnerOnly.h"
#include "platform/BuildSettings.h"

void EventLog::ConcealSettings(const BuildSettings& settings) {
    for (const auto& [value, name] : settings.Secrets()) Conceal(value, name);
}

// An empty value must stay out of the list: it matches at every position, so the replacing loop in
// Concealed would insert its name without end.
void EventLog::Conceal(const std::string& secret, const std::string& name) {
    if (!secret.empty()) secrets_.emplace_back(secret, "<" + name + ">");
}

nlohmann::json EventLog::Concealed(const nlohmann::json& value) const {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (const auto& [secret, name] : secrets_) {
            // The search resumes after the inserted name, so a name that contains the value is not
            // replaced again. With value "id" and name "<unit>", "a-id-id" matches at 2, continues
            // from 8 and ends as "a-<unit>-<unit>".
            for (size_t at = text.find(secret); at != std::string::npos;
                 at = text.find(secret, at + name.size())) {
                text.replace(at, secret.size(), name);
            }
        }
        return text;
    }
    if (value.is_object() || value.is_array()) {
        // Works on a copy, so the caller's parameters keep their real values.
        nlohmann::json out = value;
        for (auto& item : out) item = Concealed(item);
        return out;
    }
    return value;
}

bool EventLog::Append(const std::string& sdk, const std::string& event, const nlohmann::json& params) {
    // Milliseconds are plenty for a record read by people and tools.
    const double time = clock_ ? std::round(clock_() * 1000.0) / 1000.0 : 0.0;
    const nlohmann::json line{{"time", time},
                              {"sdk", sdk},
                              {"event", event},
                              {"params", Concealed(params.is_null() ? nlohmann::json::object() : params)}};
    const std::string text = line.dump() + "\n";
    // Opened for each line: a line is whole on disk once written, and no descriptor stays open
    // for a child process to inherit.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Warning("Cannot write the events log '" + file_.string() + "': " + std::strerror(errno));
        return false;
    }
    (void)MakeOwnerOnly(fd);
    size_t written = 0;
    // A write may take fewer bytes than asked, so each round continues where the last one stopped.
    // An interrupted call is retried; any other failure leaves `written` short, which the check
    // after closing reports.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    ::close(fd);
    if (written != text.size()) {
        Log::Warning("Cannot write the events log '" + file_.string() + "': short write");
        return false;
    }
    return true;
}
