#include "world/ScreenBuilder.h"

#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "presentation/SoundManager.h"
#include "presentation/VibrationManager.h"
#include "world/AdvertCardBuilder.h"
#include "world/BannerScreenBuilder.h"
#include "world/CoinFlightBuilder.h"
#include "world/GameScreenBuilder.h"
#include "world/HubScreenBuilder.h"
#include "world/MapScreenBuilder.h"
#include "world/OfferScreenBuilder.h"
#include "world/OfflineScreenBuilder.h"
#include "world/SettingsScreenBuilder.h"
#include "world/SoundBank.h"

namespace {

void BuildSound(Scene& scene, PlayerHandler& player, const SoundBank& sounds) {
    GameObject& o = scene.CreateObject("SoundManager");
    auto& manager = o.AddComponent<SoundManager>();
    auto& music = scene.CreateObject("Music", &o.transform()).AddComponent<AudioSource>();
    music.clip = sounds.music;
    music.loop = true;
    music.volume = 0.3f;  // under the game's own sounds
    manager.bgAudioSource = Ref<AudioSource>(music);
    manager.otherAudioSource = Ref<AudioSource>(o.AddComponent<AudioSource>());
    manager.buttonPressClip = sounds.buttonPress;
    manager.newBlockUnlockClip = sounds.newBlockUnlock;
    manager.deliveryHubClip = sounds.deliveryHub;
    manager.notEnoughCoinsClip = sounds.notEnoughCoins;
    player.orderCollectedClip = sounds.orderCollected;
    player.deliverySucessClip = sounds.deliverySuccess;
    player.incorrectFoodClip = sounds.incorrectFood;
    scene.CreateObject("VibrationManager").AddComponent<VibrationManager>();
}

}  // namespace

void BuildScreens(Scene& scene, PlayerHandler& player, const std::vector<float>& offlineTipRates) {
    GameObject& canvas = scene.CreateObject("GameCanvas");
    // Scaled by height, so the counters keep their size on screen in portrait and landscape; a
    // screen narrower than the reference scales by width instead, so nothing runs into the gear.
    auto& screen = canvas.AddComponent<Canvas>();
    screen.matchWidthOrHeight = 1.0f;
    screen.keepReferenceWidth = true;
    auto& ui = scene.CreateObject("UIManager").AddComponent<UIManager>();
    // The order is the drawing order: later screens cover earlier ones.
    BuildGameScreen(scene, canvas, ui);
    BuildMapButton(scene, canvas, ui);
    BuildHubButton(scene, canvas, ui);
    BuildOfferBanners(scene, canvas, ui);  // over the buttons, so none shows through a banner
    BuildOfferScreens(scene, canvas, ui);
    BuildSettingsScreen(scene, canvas, ui);
    BuildHubScreen(scene, canvas, ui);
    BuildToast(scene, canvas);
    BuildMapScreen(scene, canvas, ui);
    BuildSound(scene, player, SoundBank::Make());
    BuildCoinFlight(scene, canvas, ui);
    BuildOfflineScreen(scene, canvas, ui, offlineTipRates);
    BuildAdvertCard(scene, canvas);
}
