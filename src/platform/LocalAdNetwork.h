#pragma once
// The game's own ad network: it starts about a second after it is asked to, loads a rewarded ad
// in about a second, plays a shown ad as a full-screen advert card with a countdown and a close
// button, and shows one banner strip. Like a real network it caps how many rewarded ads a player
// gets: for a while after an ad is shown, every load finishes with no fill. Everything runs on
// the game's clock in its frame step, and every report reaches the game in a later frame step, as
// a real SDK's would.
#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"
#include "platform/AdsMode.h"

class GameObject;
class Image;
class Text;

class LocalAdNetwork : public AdNetwork {
public:
    static constexpr double kStartSeconds = 1.0;
    static constexpr double kLoadSeconds = 1.0;

    AdsMode mode = AdsMode::Normal;  // the run's --ads, when the app provides one, wins
    // How long a played ad runs, and how long after an ad is shown loads find no fill (0: never).
    // The build settings' terms win when the scene has them; a bare scene plays short ads freely.
    double advertSeconds = 5.0;
    double capSeconds = 0.0;
    Ref<GameObject> advertCard;  // covers the screen while an ad plays
    Ref<Text> countdownLabel;    // whole seconds left of the ad
    Ref<Image> bannerStrip;      // the banner, at the bottom centre

    void SetSdkKey(const std::string& key) override;
    void SubscribeInitialized(std::function<void()> onInitialized) override;
    void InitializeSdk() override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, glm::vec4 color) override;
    void ShowBanner(const std::string& unit) override;

    void SubscribeRewarded(RewardedAdEvents events) override;
    void LoadRewardedAd(const std::string& unit) override;
    [[nodiscard]] bool IsRewardedAdReady(const std::string& unit) const override;
    void ShowRewardedAd(const std::string& unit) override;

    // The card's close button: an ad closed before its countdown ends pays nothing.
    void CloseAdvert();

    [[nodiscard]] bool initialized() const noexcept { return initialized_; }
    [[nodiscard]] bool showingAdvert() const noexcept { return showing_.has_value(); }
    [[nodiscard]] bool bannerShown() const noexcept { return bannerShown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct PendingLoad {
        std::string unit;
        double dueAt = 0.0;
    };
    struct ShownAd {
        std::string unit;
        double endsAt = 0.0;
        bool pays = true;
    };

    void Finish(bool rewarded);
    void Report(std::function<void()> report) { reports_.push_back(std::move(report)); }
    [[nodiscard]] bool Loading(const std::string& unit) const;
    void ShowCountdown(double now);
    // Whether a load finishing now finds no fill: only a played ad counts towards the cap.
    [[nodiscard]] bool Capped(double now) const;
    void FinishLoad(const std::string& unit, double now);

    std::string sdkKey_;
    std::function<void()> onInitialized_;
    RewardedAdEvents events_;
    std::optional<double> initializesAt_;
    bool initialized_ = false;
    std::vector<PendingLoad> loads_;
    std::vector<std::string> ready_;
    std::optional<ShownAd> showing_;
    std::optional<double> lastPlayedAt_;          // when the last played ad was shown
    std::vector<std::function<void()>> reports_;  // delivered at the next frame step
    std::string bannerUnit_;
    glm::vec4 bannerColor_{1.0f};
    bool bannerShown_ = false;
};
