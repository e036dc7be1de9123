#include "engine/navigation/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCore.h"

// Each handle index names a slot of ours; the slot knows the library's agent index, which
// changes when Teleport re-adds the agent, so handles stay the same across a teleport.
//
// Arrival is decided here rather than left to the library, which slows an agent near the end
// of its path but never ends the move: once an agent is within its stopping distance the
// move request is dropped and its velocity zeroed, so it stands still instead of creeping and
// jittering at the goal. A path that cannot reach the goal (a destination on an unconnected
// island) ends at the closest reachable point, and standing there counts as arrived.
//
// On the final approach an agent stops avoiding: the library's sampled avoidance treats the
// mesh border as a wall and shies away from it, so an agent sent to a point on the border (a
// snapped destination always is) would hover short of it, side-stepping. Without avoidance
// it walks straight in; the corridor still keeps it on the mesh and separation still keeps
// agents apart.

namespace {

// The library's slowdown near the goal makes the last centimetres take ever longer; within
// this distance an agent has arrived even with a stopping distance of 0.
constexpr float kArriveEpsilon = 0.05f;
constexpr int kMaxCrowdAgents = 4096;
// Within this many agent radii of the end of its path an agent is on its final approach.
constexpr float kFinalApproachRadii = 3.0f;
constexpr unsigned char kSteering =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

bool Finite(glm::vec3 v) noexcept {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

glm::vec3 Vec(const float* v) noexcept {
    return {v[0], v[1], v[2]};
}

struct Point3 {
    float v[3];
    explicit Point3(glm::vec3 p) noexcept : v{p.x, p.y, p.z} {}
};

bool ValidParams(const NavAgentParams& p, float maxRadius, const char* caller) {
    const bool finite = std::isfinite(p.radius) && std::isfinite(p.height) && std::isfinite(p.speed) &&
                        std::isfinite(p.acceleration) && std::isfinite(p.stoppingDistance);
    if (finite && p.radius > 0.0f && p.radius <= maxRadius && p.height > 0.0f && p.speed >= 0.0f &&
        p.acceleration >= 0.0f && p.stoppingDistance >= 0.0f) {
        return true;
    }
    Log::Warning(std::string(caller) + ": agent params out of limits (radius in (0, " +
                 std::to_string(maxRadius) +
                 "], height > 0, speed, acceleration and stopping distance >= 0)");
    return false;
}

dtCrowdAgentParams ToDetour(const NavAgentParams& p, bool stopped, bool avoid) {
    dtCrowdAgentParams d{};
    d.radius = p.radius;
    d.height = p.height;
    d.maxAcceleration = p.acceleration;
    d.maxSpeed = stopped ? 0.0f : p.speed;
    // Neighbours within 8 radii (4 m for a walker, over a second ahead at walking speed): a
    // wider range finds more neighbours in a dense crowd and makes updates grow faster than
    // the agent count.
    d.collisionQueryRange = p.radius * 8.0f;
    d.pathOptimizationRange = p.radius * 30.0f;
    d.separationWeight = 2.0f;
    d.updateFlags = avoid ? kSteering | DT_CROWD_OBSTACLE_AVOIDANCE : kSteering;
    d.obstacleAvoidanceType = 0;
    d.queryFilterType = 0;
    d.userData = nullptr;
    return d;
}

// Sampling avoidance at a low setting (11 samples an agent): walkers on pavements need no more,
// and the cost of avoidance is what grows fastest as a crowd gets denser.
dtObstacleAvoidanceParams AvoidanceParams() {
    dtObstacleAvoidanceParams a{};
    a.velBias = 0.5f;
    a.weightDesVel = 2.0f;
    a.weightCurVel = 0.75f;
    a.weightSide = 0.75f;
    a.weightToi = 2.5f;
    a.horizTime = 2.5f;
    a.gridSize = 33;
    a.adaptiveDivs = 5;
    a.adaptiveRings = 2;
    a.adaptiveDepth = 1;
    return a;
}

struct CrowdFree {
    void operator()(dtCrowd* crowd) const noexcept { dtFreeCrowd(crowd); }
};

}  // namespace

struct NavCrowd::Impl {
    struct Slot {
        std::uint32_t generation = 1;
        int agent = -1;  // the library's index; -1 = free slot
        NavAgentParams params;
        glm::vec3 destination{0.0f};
        bool moving = false;
        bool stopped = false;
        bool finalApproach = false;
    };

    const NavMeshCore& mesh;
    NavCrowdSettings settings;
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    int live = 0;

    Impl(const NavMeshCore& m, const NavCrowdSettings& s) : mesh(m), settings(s), crowd(dtAllocCrowd()) {}

    [[nodiscard]] Slot* Find(NavAgentId id, const char* caller) {
        if (id.index < slots.size() && slots[id.index].agent >= 0 &&
            slots[id.index].generation == id.generation) {
            return &slots[id.index];
        }
        Log::Warning(std::string(caller) + ": stale agent handle (index " + std::to_string(id.index) +
                     ", generation " + std::to_string(id.generation) + ")");
        return nullptr;
    }
    [[nodiscard]] const dtCrowdAgent* Agent(const Slot& slot) const { return crowd->getAgent(slot.agent); }

    [[nodiscard]] bool Snap(glm::vec3 p, std::uint64_t& poly, glm::vec3& out) const {
        return Finite(p) && mesh.Nearest(p, settings.searchExtents, poly, out);
    }

    void Apply(const Slot& slot) {
        const dtCrowdAgentParams detourParams = ToDetour(slot.params, slot.stopped, !slot.finalApproach);
        crowd->updateAgentParameters(slot.agent, &detourParams);
    }

    void SetFinalApproach(Slot& slot, bool on) {
        if (slot.finalApproach == on) return;
        slot.finalApproach = on;
        Apply(slot);
    }

    // Ends the move on the spot: no request, no velocity, nothing left to steer toward.
    void Halt(Slot& slot) {
        SetFinalApproach(slot, false);
        crowd->resetMoveTarget(slot.agent);
        dtCrowdAgent* agent = crowd->getEditableAgent(slot.agent);
        for (float* v : {agent->vel, agent->nvel, agent->dvel}) v[0] = v[1] = v[2] = 0.0f;
        slot.moving = false;
    }

    [[nodiscard]] bool Within(const Slot& slot, glm::vec3 goal) const {
        const glm::vec3 d = Vec(Agent(slot)->npos) - goal;
        const float reach = std::max(slot.params.stoppingDistance, kArriveEpsilon);
        return d.x * d.x + d.z * d.z <= reach * reach && std::abs(d.y) <= slot.params.height;
    }

    void CheckArrival(std::uint32_t index, Slot& slot) {
        const dtCrowdAgent* agent = Agent(slot);
        if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            Log::Warning("NavCrowd: agent " + std::to_string(index) + " found no path to its destination");
            Halt(slot);
            return;
        }
        if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) return;
        const bool reachesGoal = agent->corridor.getLastPoly() == agent->targetRef;
        const glm::vec3 end = reachesGoal ? slot.destination : Vec(agent->corridor.getTarget());
        if (Within(slot, end)) {
            Halt(slot);
            return;
        }
        const glm::vec3 d = Vec(agent->npos) - end;
        const float approach = kFinalApproachRadii * slot.params.radius + slot.params.stoppingDistance;
        SetFinalApproach(slot, d.x * d.x + d.z * d.z <= approach * approach);
    }
};

NavCrowd::NavCrowd(std::unique_ptr<Impl> impl) noexcept : impl_(std::move(impl)) {}

NavCrowd::~NavCrowd() = default;

std::unique_ptr<NavCrowd> NavCrowd::Create(const NavMesh& mesh, const NavCrowdSettings& settings) {
    if (settings.maxAgents < 1 || settings.maxAgents > kMaxCrowdAgents || !(settings.maxAgentRadius > 0.0f) ||
        !std::isfinite(settings.maxAgentRadius) || !Finite(settings.searchExtents) ||
        settings.searchExtents.x < 0.0f || settings.searchExtents.y < 0.0f ||
        settings.searchExtents.z < 0.0f) {
        Log::Warning("NavCrowd::Create: settings out of limits (1.." + std::to_string(kMaxCrowdAgents) +
                     " agents, radius > 0, extents >= 0)");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(mesh.core(), settings);
    if (!impl->crowd ||
        !impl->crowd->init(settings.maxAgents, settings.maxAgentRadius, mesh.core().detourMesh())) {
        Log::Warning("NavCrowd::Create: cannot set up the crowd");
        return nullptr;
    }
    const dtObstacleAvoidanceParams avoidance = AvoidanceParams();
    impl->crowd->setObstacleAvoidanceParams(0, &avoidance);
    impl->slots.reserve(static_cast<std::size_t>(settings.maxAgents));
    return std::unique_ptr<NavCrowd>(new NavCrowd(std::move(impl)));
}

NavAgentId NavCrowd::AddAgent(glm::vec3 position, const NavAgentParams& params) {
    Impl& d = *impl_;
    if (!ValidParams(params, d.settings.maxAgentRadius, "NavCrowd::AddAgent")) return {};
    if (d.live >= d.settings.maxAgents) {
        Log::Warning("NavCrowd::AddAgent: the crowd is full (" + std::to_string(d.settings.maxAgents) +
                     " agents)");
        return {};
    }
    std::uint64_t poly = 0;
    glm::vec3 snapped{};
    if (!d.Snap(position, poly, snapped)) {
        Log::Warning("NavCrowd::AddAgent: no navigation mesh near the position");
        return {};
    }
    const dtCrowdAgentParams detourParams = ToDetour(params, false, true);
    const Point3 at(snapped);
    const int agent = d.crowd->addAgent(at.v, &detourParams);
    if (agent < 0) {
        Log::Warning("NavCrowd::AddAgent: the library refused the agent");
        return {};
    }
    if (d.freeSlots.empty()) {
        d.freeSlots.push_back(static_cast<std::uint32_t>(d.slots.size()));
        d.slots.emplace_back();
    }
    const std::uint32_t index = d.freeSlots.back();
    d.freeSlots.pop_back();
    Impl::Slot& slot = d.slots[index];
    slot.agent = agent;
    slot.params = params;
    slot.moving = false;
    slot.stopped = false;
    slot.finalApproach = false;
    ++d.live;
    return {index, slot.generation};
}

void NavCrowd::RemoveAgent(NavAgentId id) {
    Impl::Slot* slot = impl_->Find(id, "NavCrowd::RemoveAgent");
    if (!slot) return;
    impl_->crowd->removeAgent(slot->agent);
    slot->agent = -1;
    slot->generation = slot->generation == UINT32_MAX ? 1 : slot->generation + 1;
    impl_->freeSlots.push_back(id.index);
    --impl_->live;
}

bool NavCrowd::SetDestination(NavAgentId id, glm::vec3 target) {
    Impl::Slot* slot = impl_->Find(id, "NavCrowd::SetDestination");
    if (!slot) return false;
    std::uint64_t poly = 0;
    glm::vec3 snapped{};
    if (!impl_->Snap(target, poly, snapped)) {
        Log::Warning("NavCrowd::SetDestination: no navigation mesh near the destination");
        return false;
    }
    slot->destination = snapped;
    if (impl_->Within(*slot, snapped)) {
        impl_->Halt(*slot);
        return true;
    }
    const Point3 at(snapped);
    if (!impl_->crowd->requestMoveTarget(slot->agent, static_cast<dtPolyRef>(poly), at.v)) {
        Log::Warning("NavCrowd::SetDestination: the agent is not on the navigation mesh");
        return false;
    }
    slot->moving = true;
    impl_->SetFinalApproach(*slot, false);
    return true;
}

void NavCrowd::ResetPath(NavAgentId id) {
    if (Impl::Slot* slot = impl_->Find(id, "NavCrowd::ResetPath")) impl_->Halt(*slot);
}

bool NavCrowd::Teleport(NavAgentId id, glm::vec3 position) {
    Impl& d = *impl_;
    Impl::Slot* slot = d.Find(id, "NavCrowd::Teleport");
    if (!slot) return false;
    std::uint64_t poly = 0;
    glm::vec3 snapped{};
    if (!d.Snap(position, poly, snapped)) {
        Log::Warning("NavCrowd::Teleport: no navigation mesh near the position");
        return false;
    }
    // The library keeps a corridor, neighbours and a local boundary per agent; a fresh agent
    // at the new place is the only move that resets all of them consistently.
    d.crowd->removeAgent(slot->agent);
    slot->moving = false;
    slot->finalApproach = false;
    const dtCrowdAgentParams detourParams = ToDetour(slot->params, slot->stopped, true);
    const Point3 at(snapped);
    slot->agent = d.crowd->addAgent(at.v, &detourParams);
    if (slot->agent < 0) {
        // Cannot happen while the slot just freed is free; if it ever does, the handle dies.
        Log::Warning("NavCrowd::Teleport: the library refused the agent; it is removed");
        slot->generation = slot->generation == UINT32_MAX ? 1 : slot->generation + 1;
        d.freeSlots.push_back(id.index);
        --d.live;
        return false;
    }
    return true;
}

void NavCrowd::SetStopped(NavAgentId id, bool stopped) {
    Impl::Slot* slot = impl_->Find(id, "NavCrowd::SetStopped");
    if (!slot) return;
    slot->stopped = stopped;
    impl_->Apply(*slot);
}

void NavCrowd::SetSpeed(NavAgentId id, float speed) {
    Impl::Slot* slot = impl_->Find(id, "NavCrowd::SetSpeed");
    if (!slot) return;
    NavAgentParams changed = slot->params;
    changed.speed = speed;
    SetParams(id, changed);
}

void NavCrowd::SetParams(NavAgentId id, const NavAgentParams& params) {
    Impl::Slot* slot = impl_->Find(id, "NavCrowd::SetParams");
    if (!slot || !ValidParams(params, impl_->settings.maxAgentRadius, "NavCrowd::SetParams")) return;
    slot->params = params;
    impl_->Apply(*slot);
}

void NavCrowd::Update(float dt) {
    if (!(dt >= 0.0f) || !std::isfinite(dt)) {
        Log::Warning("NavCrowd::Update: time step must be finite and >= 0");
        return;
    }
    if (dt == 0.0f) return;
    impl_->crowd->update(dt, nullptr);
    for (std::uint32_t i = 0; i < impl_->slots.size(); ++i) {
        Impl::Slot& slot = impl_->slots[i];
        if (slot.agent >= 0 && slot.moving) impl_->CheckArrival(i, slot);
    }
}

bool NavCrowd::contains(NavAgentId id) const noexcept {
    return id.index < impl_->slots.size() && impl_->slots[id.index].agent >= 0 &&
           impl_->slots[id.index].generation == id.generation;
}

glm::vec3 NavCrowd::position(NavAgentId id) const {
    const Impl::Slot* slot = impl_->Find(id, "NavCrowd::position");
    return slot ? Vec(impl_->Agent(*slot)->npos) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::velocity(NavAgentId id) const {
    const Impl::Slot* slot = impl_->Find(id, "NavCrowd::velocity");
    return slot ? Vec(impl_->Agent(*slot)->vel) : glm::vec3(0.0f);
}

std::optional<glm::vec3> NavCrowd::destination(NavAgentId id) const {
    const Impl::Slot* slot = impl_->Find(id, "NavCrowd::destination");
    if (!slot || !slot->moving) return std::nullopt;
    return slot->destination;
}

NavAgentParams NavCrowd::params(NavAgentId id) const {
    const Impl::Slot* slot = impl_->Find(id, "NavCrowd::params");
    return slot ? slot->params : NavAgentParams{};
}

bool NavCrowd::isStopped(NavAgentId id) const {
    const Impl::Slot* slot = impl_->Find(id, "NavCrowd::isStopped");
    return slot && (slot->stopped || !slot->moving);
}

bool NavCrowd::hasArrived(NavAgentId id) const {
    const Impl::Slot* slot = impl_->Find(id, "NavCrowd::hasArrived");
    return slot && !slot->moving;
}

int NavCrowd::agentCount() const noexcept {
    return impl_->live;
}

int NavCrowd::maxAgents() const noexcept {
    return impl_->settings.maxAgents;
}
