#pragma once
// Makes its object's colliders kinematic: they move, and their contacts with other volumes are
// reported. MovePosition takes effect at the next physics step, sweeping the way there.
#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Component.h"

class Rigidbody : public Component {
public:
    void MovePosition(const glm::vec3& position);
    [[nodiscard]] glm::vec3 position() const;
    [[nodiscard]] const std::optional<glm::vec3>& requested() const noexcept { return requested_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    std::optional<glm::vec3> requested_;
};
