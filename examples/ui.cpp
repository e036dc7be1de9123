// UI widgets example: a screen-space canvas with a vertical list of upgrade rows, each with a
// buy button; the pointer clicks one row, automation presses another by name, one row is
// hidden and the list closes up, and a toast fades out.
#include <cstdio>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

RectTransform& AddRow(Scene& scene, Transform& list, const std::string& name, int& bought) {
    GameObject& row = scene.CreateObject(name + "Row", &list);
    auto& rowRect = row.AddComponent<RectTransform>();
    rowRect.sizeDelta = {0, 160};
    row.AddComponent<Image>().color = {0.9f, 0.9f, 0.95f, 1.0f};
    row.AddComponent<Text>().text = name;

    GameObject& buy = scene.CreateObject(name + "ButtonClick", &row.transform());
    auto& buyRect = buy.AddComponent<RectTransform>();
    buyRect.anchorMin = buyRect.anchorMax = buyRect.pivot = {1.0f, 0.5f};
    buyRect.anchoredPosition = {-20, 0};
    buyRect.sizeDelta = {240, 120};
    buy.AddComponent<Image>().color = {0.2f, 0.8f, 0.3f, 1.0f};
    buy.AddComponent<Button>().onClick = [&bought, name] {
        ++bought;
        std::printf("  bought %s\n", name.c_str());
    };
    return rowRect;
}

void PrintRows(const Transform& list) {
    for (const Transform* child : list.children()) {
        const GameObject& row = child->gameObject();
        if (!row.activeSelf()) continue;
        const UiRect px = row.GetComponent<RectTransform>()->ScreenRect();
        std::printf("  %-14s pixels (%4.0f,%4.0f)-(%4.0f,%4.0f)\n", row.name.c_str(), px.min.x, px.min.y,
                    px.max.x, px.max.y);
    }
}

}  // namespace

int main() {
    // Set up: a phone screen at half the reference resolution.
    Scene scene;
    FrameLoop loop(scene);
    UiRoot screen;
    screen.screenSize = {540, 960};
    scene.Provide<UiRoot>(&screen);
    UiEventSystem events(scene);

    GameObject& canvasObject = scene.CreateObject("HubCanvas");
    canvasObject.AddComponent<Canvas>();
    GameObject& list = scene.CreateObject("UpgradeList", &canvasObject.transform());
    auto& listRect = list.AddComponent<RectTransform>();
    listRect.Stretch(40);
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 20;
    layout.padding.top = 200;
    layout.controlChildWidth = true;

    int bought = 0;
    AddRow(scene, list.transform(), "Capacity", bought);
    RectTransform& speed = AddRow(scene, list.transform(), "Speed", bought);
    AddRow(scene, list.transform(), "Staff", bought);
    std::printf("rows:\n");
    PrintRows(list.transform());

    // Update: the player taps Speed's buy button; automation presses Staff's.
    const UiRect speedButton =
        speed.transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->ScreenRect();
    std::printf("tap at the Speed button:\n");
    events.PointerDown(speedButton.center());
    events.PointerUp(speedButton.center());
    std::printf("press StaffButtonClick:\n");
    const bool pressed = events.ClickByName("StaffButtonClick");

    speed.gameObject().SetActive(false);
    std::printf("Speed row hidden, same frame:\n");
    PrintRows(list.transform());
    std::printf("press SpeedButtonClick while hidden: %s\n",
                events.ClickByName("SpeedButtonClick") ? "clicked" : "refused");

    GameObject& toast = scene.CreateObject("Toast", &canvasObject.transform());
    toast.AddComponent<RectTransform>().sizeDelta = {600, 100};
    auto& toastGroup = toast.AddComponent<CanvasGroup>();
    toast.AddComponent<Text>().text = "Upgrade bought!";
    bool faded = false;
    UiTweens::Fade(toastGroup, 0.0f, 0.5f).SetDelay(0.5f).OnComplete([&faded] { faded = true; });
    loop.RunFor(1.2f, 1.0f / 60.0f);

    // Draw: what a renderer would read.
    std::printf("bought %d (press %s), toast alpha %.2f, faded %s\n", bought, pressed ? "ok" : "failed",
                toastGroup.alpha(), faded ? "yes" : "no");
    // Tear down: the scene releases its objects when it goes out of scope.
    return bought == 2 && faded ? 0 : 1;
}
