/*
 * Turns each CityPath into an actor with a component that drives it: Cars for a car, StickMan for
 * a pedestrian. The waypoints are built first, then the actor is placed on waypoint 0, so a path
 * must have at least one point. Names carry the path's index, as in Car2Waypoints, Car2Guide and
 * Car2.
 */
#include "world/AmbientBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "presentation/Cars.h"
#include "presentation/StickMan.h"
#include "presentation/WheelRotater.h"
#include "world/SceneParts.h"

namespace {

using namespace SceneParts;

// Makes one node per point under a holder and returns references in path order. The holder is the
// actor's sibling, not its child; otherwise the waypoints would move along with the actor that is
// heading for them.
std::vector<Ref<Transform>> Waypoints(Scene& scene, Transform& parent, const std::string& name,
                                      const CityPath& path) {
    GameObject& holder = Node(scene, parent, name + "Waypoints");
    std::vector<Ref<Transform>> nodes;
    for (std::size_t i = 0; i < path.waypoints.size(); ++i) {
        nodes.emplace_back(
            Node(scene, holder.transform(), "Waypoint" + std::to_string(i), path.waypoints[i]).transform());
    }
    return nodes;
}

// Adds one wheel at the front and one at the back, as children of the car so that they travel with
// it. Both get the same spin.
void AddWheels(Scene& scene, GameObject& car, const glm::vec3& speed) {
    for (const float z : {0.9f, -0.9f}) {
        GameObject& wheel =
            Node(scene, car.transform(), z > 0.0f ? "FrontWheel" : "BackWheel", {0.0f, 0.35f, z});
        Look(wheel, "wheel", Paint("wheel", glm::vec4(0.1f, 0.1f, 0.1f, 1.0f)));
        wheel.AddComponent<WheelRotater>().speed = speed;
    }
}

}  // namespace

void BuildCars(Scene& scene, Transform& parent, const std::vector<CityPath>& cars,
               const glm::vec3& wheelSpeed) {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const CityPath& path = cars[i];
        const std::string name = "Car" + std::to_string(i);
        std::vector<Ref<Transform>> waypoints = Waypoints(scene, parent, name, path);
        // The guide shares the car's parent rather than hanging from the car, so moving the car
        // does not drag it along.
        GameObject& guide = Node(scene, parent, name + "Guide", path.waypoints[0]);
        GameObject& car = Node(scene, parent, name, path.waypoints[0]);
        Look(car, "car", Paint(name, path.color));
        AddWheels(scene, car, wheelSpeed);
        auto& driver = car.AddComponent<Cars>();
        // The list is moved, not copied; waypoints must not be read after this.
        driver.carPos = std::move(waypoints);
        driver.speed = path.speed;
        driver.i = path.startIndex;
        driver.dummyTransform = guide.transform();
        driver.isDestroyOnLast = path.destroyOnLast;
    }
}

void BuildPedestrians(Scene& scene, Transform& parent, const std::vector<CityPath>& pedestrians,
                      const std::shared_ptr<const AnimatorController>& walk) {
    for (std::size_t i = 0; i < pedestrians.size(); ++i) {
        const CityPath& path = pedestrians[i];
        const std::string name = "Pedestrian" + std::to_string(i);
        std::vector<Ref<Transform>> waypoints = Waypoints(scene, parent, name, path);
        GameObject& walker = Node(scene, parent, name, path.waypoints[0]);
        Look(walker, "pedestrian", Paint(name, path.color));
        // The controller is one shared, constant graph; each walker has its own Animator to play
        // it.
        walker.AddComponent<Animator>().SetController(walk);
        auto& stickMan = walker.AddComponent<StickMan>();
        stickMan.stickmanPos = std::move(waypoints);
        stickMan.speed = path.speed;
    }
}
