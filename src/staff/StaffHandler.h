#pragma once
// The staff roster: creates the hired employees, one per hire, each in a random block at a
// random staff spot, and holds the skins staff customers wear. A hire made before the blocks
// are known only raises the saved count; the start routine creates every employee from it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

class BlockHandler;
class StaffEmploye;

class StaffHandler : public Component {
public:
    static inline Ref<StaffHandler> inst;

    static constexpr float kStartWait = 1.0f;  // seconds before, and again after, the block lookup

    TemplateRef staffObj;
    Ref<Transform> staffContainer;
    std::vector<Ref<BlockHandler>> allFoundBlocks;
    std::vector<Material> customerForStaffMaterial;  // customer skins; may be empty

    // One more employee, for a hire at the hub. Before the roster is ready it creates nothing:
    // the start routine then creates as many as the saved count says.
    void StaffEmployeeInst();

    [[nodiscard]] bool ready() const noexcept { return ready_; }
    [[nodiscard]] const std::vector<Ref<StaffEmploye>>& employees() const noexcept { return employees_; }

protected:
    void Awake() override;
    void Start() override;

private:
    Routine StartRoutine();
    void FindBlocks();
    void CreateEmployee();

    std::vector<Ref<StaffEmploye>> employees_;
    bool ready_ = false;
};
