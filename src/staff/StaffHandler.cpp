/*
 * Turns the saved number of hired staff into employees standing in the city. A start routine
 * waits, collects the blocks, and then creates employees until their number matches the saved
 * count. A hire made before that point is only logged, because the count already covers it;
 * afterwards each hire creates its employee directly.
 */
#include "staff/StaffHandler.h"

#include <string>

#include "core/DataHandler.h"
#include "delivery/BlockHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/navigation/NavMeshAgent.h"
#include "staff/StaffEmploye.h"

namespace {

// Zero without a DataHandler, so the start routine then creates nobody.
[[nodiscard]] int HiredCount() {
    const DataHandler* data = DataHandler::Instance.get();
    return data ? data->CurrentEmployeeListStaff.get() : 0;
}

}  // namespace

void StaffHandler::Awake() {
    RegisterSingletonOrStandDown(inst, *this);
}

void StaffHandler::Start() {
    StartCoroutine(StartRoutine());
}

// The order matters: blocks are found first, then ready_ opens the direct path, then the loop
// catches up. With 3 hires counted and none made yet, it runs for 0, 1 and 2.
Routine StaffHandler::StartRoutine() {
    co_await WaitSeconds{kStartWait};
    FindBlocks();
    co_await WaitSeconds{kStartWait};
    // Without a block nobody can be placed; the hires wait, counted, until one is active.
    bool warned = false;
    // Looks again after every wait, but warns only the first time.
    while (allFoundBlocks.empty()) {
        if (!warned) Log::Warning("No active city block: the hired staff waits for one");
        warned = true;
        co_await WaitSeconds{kStartWait};
        FindBlocks();
    }
    ready_ = true;
    // The count is read afresh each time: a hire made meanwhile is created here, once.
    for (int made = static_cast<int>(employees_.size()); made < HiredCount(); ++made) CreateEmployee();
}

// Rebuilds the list from empty, so repeated searches leave no duplicates.
void StaffHandler::FindBlocks() {
    allFoundBlocks.clear();
    for (BlockHandler* block : scene().FindObjectsOfType<BlockHandler>()) allFoundBlocks.emplace_back(*block);
}

void StaffHandler::StaffEmployeeInst() {
    if (!ready_) {
        Log::Info("The roster is not ready; the hire is created with the others");
        return;
    }
    CreateEmployee();
}

// Picks a random block, then a random customer spot in it. Without any spots the employee stays
// where the template put it.
void StaffHandler::CreateEmployee() {
    if (!staffObj || allFoundBlocks.empty()) {
        Log::Error("The roster has no employee template or no block; no employee is created");
        return;
    }
    const int pick = scene().random().Range(0, static_cast<int>(allFoundBlocks.size()));
    const Ref<BlockHandler>& block = allFoundBlocks[static_cast<std::size_t>(pick)];
    GameObject& employee = scene().Instantiate(*staffObj, staffContainer.get());
    // The agent is off while the position is set, and is switched on again only once the employee
    // stands at its spot.
    auto* agent = employee.GetComponent<NavMeshAgent>();
    if (agent) agent->SetEnabled(false);
    auto* staff = employee.GetComponent<StaffEmploye>();
    if (staff) {
        staff->_currentBlock = block;
        employees_.emplace_back(*staff);
    }
    if (block && !block->customerPosesForStaff.empty()) {
        const int spot = scene().random().Range(0, static_cast<int>(block->customerPosesForStaff.size()));
        const Ref<Transform>& node = block->customerPosesForStaff[static_cast<std::size_t>(spot)];
        if (node) employee.transform().SetPosition(node->position());
    }
    if (agent) agent->SetEnabled(true);
}
