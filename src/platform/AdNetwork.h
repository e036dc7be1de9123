#pragma once
// The ad mediation SDK as the game sees it: a key, start-up with its notification, one banner
// and rewarded ads with their five events. The game talks only to these operations, so the local
// network behind them could be replaced by a real SDK.
#include <functional>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"

enum class BannerPosition { BottomCenter };

// Why a rewarded ad could not be loaded or shown.
enum class AdErrorCode { NoFill, NetworkError, AdNotReady, AlreadyShowing };

// Notifications about rewarded ads; each names the ad unit. Empty ones are not called.
struct RewardedAdEvents {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, AdErrorCode code)> loadFailed;
    std::function<void(const std::string& unit, AdErrorCode code)> displayFailed;
    std::function<void(const std::string& unit)> hidden;  // closed, rewarded or not
    std::function<void(const std::string& unit)> rewardReceived;
};

class AdNetwork : public Component {
public:
    // The error code as the SDK names it in its reports.
    [[nodiscard]] static const char* ErrorCodeName(AdErrorCode code) noexcept;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SubscribeInitialized(std::function<void()> onInitialized) = 0;
    virtual void InitializeSdk() = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, glm::vec4 color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;

    virtual void SubscribeRewarded(RewardedAdEvents events) = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;
};
