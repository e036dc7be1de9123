// Example: a kitchen counter built from the core alone. Objects from a template, a repeating
// delayed call that cooks a box every half second, tweens that lift each box onto the stack, and
// a routine that closes the kitchen and clears the oldest box after a delay. Set up, update,
// draw, tear down; exits 1 if the counter does not end as planned.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace {

// Cooks boxes onto its counter until its routine closes it.
class Kitchen : public Component {
public:
    TemplateRef boxTemplate;
    Ref<GameObject> counter;
    std::vector<Ref<GameObject>> boxes;
    int stacked = 0;
    bool closed = false;

protected:
    void Awake() override { Invokable("CookBox", &Kitchen::CookBox); }
    void Start() override {
        InvokeRepeating("CookBox", 0.25f, 0.5f);
        StartCoroutine(CloseAfter(1.3f));
    }

private:
    void CookBox() {
        GameObject& box = scene().Instantiate(*boxTemplate, &counter->transform());
        box.name = "Box" + std::to_string(boxes.size() + 1);
        box.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
        const float top = 0.3f * static_cast<float>(boxes.size());
        boxes.emplace_back(box);
        std::printf("%4.2f s  %s cooked\n", static_cast<double>(scene().time()), box.name.c_str());
        scene()
            .tweens()
            .LocalMove(box.transform(), {0.0f, top, 0.0f}, 0.3f)
            .OnComplete([this, name = box.name] {
                ++stacked;
                std::printf("%4.2f s  %s on the stack\n", static_cast<double>(scene().time()), name.c_str());
            });
    }

    Routine CloseAfter(float seconds) {
        co_await WaitSeconds(seconds);
        CancelInvoke("CookBox");
        closed = true;
        std::printf("%4.2f s  kitchen closed\n", static_cast<double>(scene().time()));
        co_await NextFrame();
        // The oldest box leaves a little later; its handle reads as empty once it is gone.
        if (GameObject* oldest = boxes.front().get()) scene().Destroy(*oldest, 0.2f);
    }
};

}  // namespace

int main() {
    // Set up: a box template, a counter and the kitchen that fills it.
    Scene scene;
    FrameLoop loop(scene);
    const TemplateRef box = scene.CreateTemplate("Box", [](GameObject& root) { root.tag = "Box"; });
    GameObject& counter = scene.CreateObject("Counter");
    Kitchen& kitchen = scene.CreateObject("Kitchen").AddComponent<Kitchen>();
    kitchen.boxTemplate = box;
    kitchen.counter = counter;

    // Update: two seconds of 60 frames a second. Cooking at 0.25, 0.75 and 1.25 s, closing at 1.3 s.
    loop.RunFor(2.0f, 1.0f / 60.0f);

    // Draw: the counter as a renderer would find it.
    std::printf("counter at %.2f s:\n", static_cast<double>(scene.time()));
    for (const Transform* child : counter.transform().children()) {
        std::printf("  %-5s y %+.2f\n", child->gameObject().name.c_str(),
                    static_cast<double>(child->localPosition().y));
    }
    const bool asPlanned = kitchen.boxes.size() == 3 && kitchen.stacked == 3 && kitchen.closed &&
                           !kitchen.boxes[0] && counter.transform().children().size() == 2;
    if (!asPlanned)
        std::fprintf(stderr, "core example: the counter did not end with boxes 2 and 3 stacked\n");

    // Tear down: the scene releases its objects, and with them their calls and tweens.
    return asPlanned ? 0 : 1;
}
