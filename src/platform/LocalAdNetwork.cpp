/*
 * Imitates an ad SDK with deadlines measured on the scene's precise time. Requests mostly record
 * state, such as a start time, a pending load or the ad being shown, and Update completes whatever
 * has come due. Event callbacks are wrapped in closures and handed to Report rather than called on
 * the spot; Update runs the closures held in reports_ as its last step. A rewarded ad goes from
 * loads_ to ready_ to showing_, except that Instant mode counts every unit as ready.
 */
#include "platform/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/BuildSettings.h"

// Both services are optional: without them the mode and the durations keep the values they already
// had.
void LocalAdNetwork::Awake() {
    if (const AdsMode* chosen = scene().Service<AdsMode>()) mode = *chosen;
    if (const BuildSettings* settings = scene().Service<BuildSettings>()) {
        advertSeconds = settings->rewardedAdSeconds;
        capSeconds = settings->rewardedAdCapSeconds;
    }
    if (advertCard) advertCard->SetActive(false);
    if (bannerStrip) bannerStrip->gameObject().SetActive(false);
}

void LocalAdNetwork::SetSdkKey(const std::string& key) {
    sdkKey_ = key;
}

void LocalAdNetwork::SubscribeInitialized(std::function<void()> onInitialized) {
    onInitialized_ = std::move(onInitialized);
}

void LocalAdNetwork::InitializeSdk() {
    // The key's value never reaches the log, only whether one was given.
    if (sdkKey_.empty()) Log::Warning("Local ad network: started without an SDK key");
    // A repeated call neither moves a pending deadline nor starts the SDK a second time.
    if (!initialized_ && !initializesAt_) initializesAt_ = scene().preciseTime() + kStartSeconds;
}

void LocalAdNetwork::CreateBanner(const std::string& unit, BannerPosition /*position*/) {
    // Bottom centre is the only place the strip has.
    bannerUnit_ = unit;
}

// Takes effect only for the unit already given to CreateBanner. The colour is also kept, so
// ShowBanner can apply it again.
void LocalAdNetwork::SetBannerBackgroundColor(const std::string& unit, glm::vec4 color) {
    if (unit != bannerUnit_) return;
    bannerColor_ = color;
    if (bannerStrip) bannerStrip->color = color;
}

void LocalAdNetwork::ShowBanner(const std::string& unit) {
    if (unit != bannerUnit_ || bannerUnit_.empty()) return;
    bannerShown_ = true;
    if (bannerStrip) {
        bannerStrip->color = bannerColor_;
        bannerStrip->gameObject().SetActive(true);
    }
}

void LocalAdNetwork::SubscribeRewarded(RewardedAdEvents events) {
    events_ = std::move(events);
}

bool LocalAdNetwork::Loading(const std::string& unit) const {
    return std::any_of(loads_.begin(), loads_.end(),
                       [&unit](const PendingLoad& l) { return l.unit == unit; });
}

void LocalAdNetwork::LoadRewardedAd(const std::string& unit) {
    // A load already under way for the unit answers this request too; one that never finishes
    // is how an unreachable network looks.
    if (Loading(unit) || mode == AdsMode::Never) return;
    // A quick load is due at once but still completes in Update, so its answer takes the same path
    // as a slow one.
    const bool quick = mode == AdsMode::Instant || IsRewardedAdReady(unit);
    loads_.push_back({unit, scene().preciseTime() + (quick ? 0.0 : kLoadSeconds)});
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& unit) const {
    if (mode == AdsMode::Instant) return true;
    return std::find(ready_.begin(), ready_.end(), unit) != ready_.end();
}

void LocalAdNetwork::ShowRewardedAd(const std::string& unit) {
    // The unit is captured by value because the closure may outlive the caller's string.
    const auto failed = [this, unit](AdErrorCode code) {
        Report([this, unit, code] {
            if (events_.displayFailed) events_.displayFailed(unit, code);
        });
    };
    if (showing_) return failed(AdErrorCode::AlreadyShowing);
    if (!IsRewardedAdReady(unit)) return failed(AdErrorCode::AdNotReady);
    // Showing uses the ad up, so the unit needs another load before its next show. In Instant mode
    // it may be absent from the list, hence the test.
    if (auto it = std::find(ready_.begin(), ready_.end(), unit); it != ready_.end()) ready_.erase(it);

    const double now = scene().preciseTime();
    const bool plays = mode == AdsMode::Normal;
    // Only Normal mode plays for a while: shown at 100 with advertSeconds at 30, the ad ends at
    // 130. In the other modes it ends at 100, so the next Update finishes it without the card.
    showing_ = ShownAd{unit, plays ? now + advertSeconds : now, mode != AdsMode::Skip};
    if (!plays) return;
    // The cap counts from the start of a played ad, not from its end.
    lastPlayedAt_ = now;
    if (advertCard) {
        advertCard->SetActive(true);
        ShowCountdown(now);
    }
}

// Closing before the end forfeits the reward; with no ad showing this does nothing.
void LocalAdNetwork::CloseAdvert() {
    if (showing_) Finish(false);
}

// Requires showing_ to be set. The unit is copied before the reset destroys it, and a paid ad
// reports its reward before it reports being hidden.
void LocalAdNetwork::Finish(bool rewarded) {
    const std::string unit = showing_->unit;
    showing_.reset();
    if (advertCard) advertCard->SetActive(false);
    Report([this, unit, rewarded] {
        if (rewarded && events_.rewardReceived) events_.rewardReceived(unit);
        if (events_.hidden) events_.hidden(unit);
    });
}

void LocalAdNetwork::ShowCountdown(double now) {
    if (!countdownLabel || !showing_) return;
    // Rounding up keeps the label above 0 until the ad is over: 2.8 seconds left shows as 3.
    const double left = std::max(0.0, std::ceil(showing_->endsAt - now));
    countdownLabel->text = std::to_string(static_cast<int>(left));
}

bool LocalAdNetwork::Capped(double now) const {
    // The end of the cap is exclusive: an ad played at 100 with a cap of 60 blocks loads at 159.9
    // but not at 160.
    return capSeconds > 0.0 && lastPlayedAt_ && now < *lastPlayedAt_ + capSeconds;
}

void LocalAdNetwork::FinishLoad(const std::string& unit, double now) {
    // Fail mode outranks the cap, so its loads report NetworkError even while one is running.
    const bool fails = mode == AdsMode::Fail;
    if (fails || Capped(now)) {
        const AdErrorCode code = fails ? AdErrorCode::NetworkError : AdErrorCode::NoFill;
        Report([this, unit, code] {
            if (events_.loadFailed) events_.loadFailed(unit, code);
        });
        return;
    }
    // A unit is listed at most once: ShowRewardedAd erases a single entry, so a duplicate would
    // leave the unit ready after its ad was used.
    if (!IsRewardedAdReady(unit)) ready_.push_back(unit);
    Report([this, unit] {
        if (events_.loaded) events_.loaded(unit);
    });
}

void LocalAdNetwork::Update() {
    const double now = scene().preciseTime();
    if (showing_) {
        if (now >= showing_->endsAt) {
            Finish(showing_->pays);
        } else {
            ShowCountdown(now);
        }
    }
    if (initializesAt_ && now >= *initializesAt_) {
        initializesAt_.reset();
        initialized_ = true;
        Report([this] {
            if (onInitialized_) onInitialized_();
        });
    }
    for (auto it = loads_.begin(); it != loads_.end();) {
        if (it->dueAt > now) {
            ++it;
            continue;
        }
        // Copied first, since erasing the entry destroys the string that FinishLoad still needs.
        const std::string unit = it->unit;
        it = loads_.erase(it);
        FinishLoad(unit, now);
    }
    // Reports may ask for more (a new load, a show); those are answered in a later frame.
    std::vector<std::function<void()>> due;
    // Swapping empties reports_ before any callback runs, so one that adds a report cannot
    // invalidate the loop below.
    due.swap(reports_);
    for (const auto& report : due) report();
}
