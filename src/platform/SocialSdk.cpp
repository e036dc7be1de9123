/*
 * Simulates a social service that starts after a delay: Initialize sets a deadline on the scene
 * clock, and Update, polled each frame, marks the start finished and runs the callback. The public
 * actions log themselves through Record, while sign-ins are just flags held in memory.
 */
#include "platform/SocialSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "platform/BuildSettings.h"
#include "platform/EventLog.h"

void SocialSdk::Initialize(std::function<void()> done) {
    ++initializeCalls_;
    done_ = std::move(done);
    // A repeat call while the start is pending keeps the first deadline, though its callback
    // replaces the earlier one.
    if (!initialized_ && !startsAt_) startsAt_ = scene().preciseTime() + kStartSeconds;
    Record("initialize");
}

void SocialSdk::ActivateApp() {
    ++activations_;
    Record("activateApp");
}

std::string SocialSdk::ShowLeaderboard() {
    Record("showLeaderboard");
    if (!initialized_) return "Leaderboards are still starting";
    return "Leaderboards: you are the only courier so far";
}

std::string SocialSdk::LogInSocial() {
    Record("logInSocial");
    if (socialSignedIn_) return "Already signed in to the social network";
    socialSignedIn_ = true;
    return "Signed in to the social network";
}

std::string SocialSdk::LogInAccount() {
    Record("logInAccount");
    if (accountSignedIn_) return "Already signed in with your account";
    accountSignedIn_ = true;
    return "Signed in with your account";
}

void SocialSdk::Update() {
    if (!startsAt_ || scene().preciseTime() < *startsAt_) return;
    startsAt_.reset();
    initialized_ = true;
    // The member is emptied before the call, so a callback that calls Initialize again does not
    // have its new callback wiped.
    std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

void SocialSdk::Record(const std::string& event) {
    EventLog* log = scene().Service<EventLog>();
    if (!log) return;
    const BuildSettings* settings = scene().Service<BuildSettings>();
    log->Append("social", event, {{"appId", settings ? settings->socialAppId : std::string()}});
}
