/*
 * Ties an object to one agent in the scene's navigation crowd. Enabling registers the agent at the
 * object's position, Update copies the crowd's result back into the transform, and disabling
 * removes it. The crowd is looked up through the scene service on each call, and the calls that
 * need it check service, crowd and agent handle first, so a component without an agent does
 * nothing or returns a neutral value.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavigationSystem.h"

NavigationSystem* NavMeshAgent::System() const {
    return scene().Service<NavigationSystem>();
}

NavAgentParams NavMeshAgent::Params() const noexcept {
    return NavAgentParams{radius, height, speed, acceleration, stoppingDistance};
}

void NavMeshAgent::OnEnable() {
    NavigationSystem* system = System();
    if (!system || !system->crowd()) {
        Log::Warning("NavMeshAgent on '" + gameObject().name + "': no navigation mesh in this scene");
        return;
    }
    agent_ = system->crowd()->AddAgent(transform().position(), Params());
    if (agent_.isNull())
        Log::Warning("NavMeshAgent on '" + gameObject().name + "' is not on the navigation mesh");
    stopped_ = false;
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* system = System(); system && system->crowd() && !agent_.isNull()) {
        system->crowd()->RemoveAgent(agent_);
    }
    // Clearing the handle sends later calls down their no-agent branches instead of to an agent
    // that has been removed.
    agent_ = {};
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavigationSystem* system = System();
    if (!system || !system->crowd() || agent_.isNull()) {
        Log::Warning("SetDestination on '" + gameObject().name + "': the agent is not on a navigation mesh");
        return false;
    }
    // The public fields reach the crowd only here and in OnEnable, so a speed changed in mid-walk
    // waits for the next SetDestination.
    system->crowd()->SetParams(agent_, Params());
    if (!system->crowd()->SetDestination(agent_, target)) return false;
    // Passes the held state on again once the target is accepted, so an agent told to stop gets
    // its new destination without losing the stop.
    system->crowd()->SetStopped(agent_, stopped_);
    return true;
}

void NavMeshAgent::ResetPath() {
    if (NavigationSystem* system = System(); system && system->crowd() && !agent_.isNull()) {
        system->crowd()->ResetPath(agent_);
    }
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (NavigationSystem* system = System(); system && system->crowd() && !agent_.isNull()) {
        system->crowd()->SetStopped(agent_, stopped);
    }
}

bool NavMeshAgent::isStopped() const {
    return stopped_;
}

bool NavMeshAgent::hasArrived() const {
    NavigationSystem* system = System();
    // Without an agent the answer is true, so a caller that polls for arrival does not wait for a
    // walk that cannot happen.
    if (!system || !system->crowd() || agent_.isNull()) return true;
    return system->crowd()->hasArrived(agent_);
}

glm::vec3 NavMeshAgent::velocity() const {
    NavigationSystem* system = System();
    if (!system || !system->crowd() || agent_.isNull()) return glm::vec3(0.0f);
    return system->crowd()->velocity(agent_);
}

float NavMeshAgent::remainingDistance() const {
    NavigationSystem* system = System();
    if (!system || !system->crowd() || agent_.isNull()) return 0.0f;
    const auto goal = system->crowd()->destination(agent_);
    return goal ? glm::length(*goal - system->crowd()->position(agent_)) : 0.0f;
}

void NavMeshAgent::Update() {
    NavigationSystem* system = System();
    if (!system || !system->crowd() || agent_.isNull()) return;
    system->UpdateForFrame(scene().frameCount(), scene().deltaTime());
    const glm::vec3 pos = system->crowd()->position(agent_);
    const glm::vec3 vel = system->crowd()->velocity(agent_);
    transform().SetPosition(pos);
    // The limit applies to the squared horizontal speed, so it equals 0.01 m/s: a drift of 0.005
    // m/s gives 0.000025 and keeps the old heading. This also keeps LookAt from being given the
    // object's own position. Vertical speed is left out, so slopes do not tilt the object.
    if (updateRotation && vel.x * vel.x + vel.z * vel.z > 1e-4f) {
        transform().LookAt(pos + glm::vec3(vel.x, 0.0f, vel.z));
    }
}
