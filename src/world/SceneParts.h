#pragma once
// The small pieces every city builder puts together: nodes, looks, solid and trigger boxes,
// spots with their facing point, and world-space panels with pictures and labels. Box meshes
// are unit cubes: an object's scale is its size.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Material.h"
#include "world/CityLayout.h"

class Canvas;
class GameObject;
class Image;
class MeshRenderer;
class RectTransform;
class Scene;
class Text;
class Transform;

namespace SceneParts {
[[nodiscard]] Material Paint(std::string name, const glm::vec4& color);
GameObject& Node(Scene& scene, Transform& parent, std::string name,
                 const glm::vec3& localPosition = glm::vec3(0.0f));
MeshRenderer& Look(GameObject& object, std::string mesh, const Material& material);
// A box on its footprint (position, yaw and scale from `box`) with a look; on `layer`.
GameObject& Piece(Scene& scene, Transform& parent, std::string name, const CityBox& box, std::string mesh,
                  int layer);
// The same with a solid collider on the walls layer.
GameObject& Wall(Scene& scene, Transform& parent, std::string name, const CityBox& box, std::string mesh);
// The same, and the camera may look through it: tagged as a city building, with a see-through
// look that is its own colour at a lower opacity.
GameObject& FadingWall(Scene& scene, Transform& parent, std::string name, const CityBox& box,
                       std::string mesh);
// A trigger volume of `size` standing on `at`, tagged, on the triggers layer.
GameObject& Trigger(Scene& scene, Transform& parent, std::string name, const glm::vec3& at,
                    const glm::vec3& size, std::string tag);
// A spot: a node with a PosScript (its banner rotation, if any) and one child "Face".
GameObject& Spot(Scene& scene, Transform& parent, std::string name, const CitySpot& spot);
// A world-space canvas of `size` canvas units whose pivot stands at `at`.
Canvas& WorldCanvas(Scene& scene, Transform& parent, std::string name, const glm::vec3& at,
                    const glm::vec2& size);
RectTransform& Widget(Scene& scene, Transform& parent, std::string name, const glm::vec2& size,
                      const glm::vec2& anchoredPosition = glm::vec2(0.0f));
Image& Picture(Scene& scene, Transform& parent, std::string name, const glm::vec4& color,
               const glm::vec2& size, const glm::vec2& anchoredPosition = glm::vec2(0.0f));
Text& Label(Scene& scene, Transform& parent, std::string name, std::string text, float fontSize,
            const glm::vec2& size, const glm::vec2& anchoredPosition = glm::vec2(0.0f));
}  // namespace SceneParts
