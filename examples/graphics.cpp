// Example: what a renderer reads from the scene. A street of buildings and a box with an
// outline carry MeshRenderers; as the courier walks behind the middle building, game code swaps
// that building to a see-through material and back. Each frame a renderer's pass collects
// what it would draw. Set up, update, draw, tear down; exits 1 if the pass misses the swap.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"

namespace {

const Material kBrick{"brick", {0.7f, 0.35f, 0.3f, 1.0f}, false};
const Material kSeeThrough{"see-through", {0.7f, 0.35f, 0.3f, 0.3f}, true};

// Makes its building see-through while the courier is behind it.
class SeeThrough : public Component {
public:
    Ref<GameObject> courier;

protected:
    void LateUpdate() override {
        const float dx = courier->transform().position().x - transform().position().x;
        GetRenderer().SetMaterial(std::abs(dx) < 2.0f ? kSeeThrough : kBrick);
    }

private:
    MeshRenderer& GetRenderer() const { return *gameObject().GetComponent<MeshRenderer>(); }
};

MeshRenderer& AddBuilding(Scene& scene, const char* name, float x) {
    GameObject& building = scene.CreateObject(name);
    building.transform().SetPosition({x, 0.0f, 4.0f});
    auto& renderer = building.AddComponent<MeshRenderer>();
    renderer.mesh = "building";
    renderer.SetMaterial(kBrick);
    return renderer;
}

}  // namespace

int main() {
    // Set up: three buildings, a courier with a box on its back, and a hidden customer.
    Scene scene;
    FrameLoop loop(scene);
    AddBuilding(scene, "West", -6.0f);
    MeshRenderer& middle = AddBuilding(scene, "Middle", 0.0f);
    AddBuilding(scene, "East", 6.0f);
    GameObject& courier = scene.CreateObject("Courier");
    courier.AddComponent<MeshRenderer>().mesh = "courier";
    GameObject& box = scene.CreateObject("Box", &courier.transform());
    box.transform().SetLocalPosition({0.0f, 1.2f, -0.3f});
    auto& boxRenderer = box.AddComponent<MeshRenderer>();
    boxRenderer.mesh = "box";
    boxRenderer.outline = true;
    boxRenderer.castShadows = false;
    boxRenderer.SetMaterial({"box-pizza", {1.0f, 0.8f, 0.4f, 1.0f}, false});
    GameObject& customer = scene.CreateObject("Customer");
    customer.AddComponent<MeshRenderer>().mesh = "customer";
    customer.SetActive(false);
    middle.gameObject().AddComponent<SeeThrough>().courier = courier;

    int seeThroughFrames = 0;
    std::vector<MeshRenderer*> drawn;
    for (int frame = 0; frame <= 30; ++frame) {
        // Update: the courier walks from x = -6 to x = 6 in a second.
        courier.transform().SetPosition({-6.0f + 0.4f * static_cast<float>(frame), 0.0f, 5.0f});
        loop.RunFrame(1.0f / 30.0f);

        // Draw: a renderer's pass over the active renderers.
        scene.FindObjectsOfType(drawn);
        if (middle.material().transparent) ++seeThroughFrames;
        if (frame % 10 != 0 && frame != 15) continue;
        std::printf("frame %2d:\n", frame);
        for (const MeshRenderer* r : drawn) {
            const glm::vec3 p = r->transform().position();
            const std::string& look = r->material().name;
            std::printf("  %-8s %-8s at (%5.1f, %4.1f, %4.1f)  %s%s%s\n", r->gameObject().name.c_str(),
                        r->mesh.c_str(), static_cast<double>(p.x), static_cast<double>(p.y),
                        static_cast<double>(p.z), look.empty() ? "(default look)" : look.c_str(),
                        r->outline ? ", outline" : "", r->castShadows ? "" : ", no shadow");
        }
    }
    // Behind the middle building for |x| < 2: frames 11 to 19.
    const bool asPlanned = drawn.size() == 5 && seeThroughFrames == 9 && !middle.material().transparent;
    if (!asPlanned)
        std::fprintf(stderr, "graphics example: the pass did not see the see-through swap as planned\n");

    // Tear down: the scene releases its objects and their renderers.
    return asPlanned ? 0 : 1;
}
