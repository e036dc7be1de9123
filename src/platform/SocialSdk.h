#pragma once
// The social stand-in: it finishes starting a moment after it is asked to (on the game's clock),
// counts app activations, and answers the settings' leaderboard and login buttons with what it
// did. Its events go to the events log when the run has one.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

class SocialSdk : public Component {
public:
    static constexpr double kStartSeconds = 0.5;

    [[nodiscard]] bool IsInitialized() const noexcept { return initialized_; }
    // `done` runs in the frame step once the start has finished.
    void Initialize(std::function<void()> done);
    void ActivateApp();

    // What the stand-in did, in words a player reads.
    std::string ShowLeaderboard();
    std::string LogInSocial();
    std::string LogInAccount();

    [[nodiscard]] int initializeCalls() const noexcept { return initializeCalls_; }
    [[nodiscard]] int activations() const noexcept { return activations_; }

protected:
    void Update() override;

private:
    void Record(const std::string& event);

    bool initialized_ = false;
    std::optional<double> startsAt_;
    std::function<void()> done_;
    int initializeCalls_ = 0;
    int activations_ = 0;
    bool socialSignedIn_ = false, accountSignedIn_ = false;
};
