#pragma once
// The staff roster: hires employees and holds what they share. For now it holds the skins that
// blocks and employees dress customers in; the roster itself joins it later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"

class StaffHandler : public Component {
public:
    static inline Ref<StaffHandler> inst;

    std::vector<Material> customerForStaffMaterial;  // customer skins; may be empty

    // Adds one employee to the city (the hub's staff row, once per level bought).
    void StaffEmployeeInst();

protected:
    void Awake() override;
};
