/*
 * Counts each start-up and, given a log, records whether both keys are non-empty.
 */
#include "platform/AnalyticsSdk.h"

#include "platform/EventLog.h"

void AnalyticsSdk::Initialize() {
    ++initializations_;
    if (log_) {
        log_->Append("analytics", "initialize",
                     {{"configured", !gameKey_.empty() && !secretKey_.empty()}, {"count", initializations_}});
    }
}
