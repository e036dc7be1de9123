/*
 * Gives ad error codes fixed names for reports.
 */
#include "platform/AdNetwork.h"

const char* AdNetwork::ErrorCodeName(AdErrorCode code) noexcept {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::NetworkError:
            return "NetworkError";
        case AdErrorCode::AdNotReady:
            return "AdNotReady";
        case AdErrorCode::AlreadyShowing:
            return "AlreadyShowing";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}
