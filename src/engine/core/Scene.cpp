/*
 * Takes objects and components from creation to removal, one frame step at a time. A new component
 * enters added_ and, once awake, startQueue_; MergeAdded folds added_ into the sorted components_
 * list that the passes walk. Removal has two stages: Destroy flags a subtree and queues it, then
 * FlushDestroyed runs the hooks, purges the raw pointers and frees the objects. BeginFrame has to
 * come first in a frame, because delayed calls, routines and tweens run on the time it sets.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Log.h"

// The root is switched off before anything is put under it, so prototypes built there count as
// inactive from the start.
Scene::Scene() {
    GameObject& root = CreateObject("[Templates]");
    root.SetActive(false);
    templateRoot_ = Ref<GameObject>(root);
}

// Only roots are queued, since DestroyNow collects the children itself. Going through the normal
// flush lets OnDisable and OnDestroy run while the scene's members still exist.
Scene::~Scene() {
    for (auto& object : objects_) {
        if (!object->transform().parent()) toDestroy_.emplace_back(*object);
    }
    FlushDestroyed();
}

// Lower executionOrder_ goes first and sequence_ breaks ties: (-10, 7) precedes (0, 2), which
// precedes (0, 5).
bool Scene::Before(const Component* a, const Component* b) noexcept {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->sequence_ < b->sequence_;
}

// Objects sit behind unique_ptr, so the returned reference survives growth of objects_. The parent
// is set without keeping the world pose, so the new object takes its place relative to the parent.
GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

// A delayed call flags nothing yet: at time 10.0 with a delay of 2.5 the object lives on until the
// clock reaches 12.5, when FlushDestroyed calls here again without a delay.
void Scene::Destroy(GameObject& object, float delay) {
    if (object.destroyed_) return;
    if (delay > 0.0f) {
        delayedDestroy_.push_back({Ref<GameObject>(object), time_ + static_cast<double>(delay)});
        return;
    }
    // The whole subtree is gone from this moment: none of it starts, updates or runs a delayed call
    // or a routine for the rest of the frame, though the hooks of its removal wait for the frame's end.
    std::vector<GameObject*> subtree{&object};
    // The vector grows while it is walked, so this goes by index; a range-for would break when
    // push_back reallocates.
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    }
    for (GameObject* o : subtree) {
        if (o->destroyed_) continue;
        o->destroyed_ = true;
        // Each is queued: one moved out from under the object before the frame ends still goes.
        toDestroy_.emplace_back(*o);
    }
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->name == name && object->activeInHierarchy() && !object->destroyed_) return object.get();
    }
    return nullptr;
}

// The load bracket holds back the wakes while the builder runs. Inside an outer load this EndLoad
// only lowers the depth, and the outer one skips the prototype as inactive.
TemplateRef Scene::CreateTemplate(std::string name, Template::Builder builder) {
    auto made = std::make_shared<Template>(std::move(name), std::move(builder));
    BeginLoad();
    GameObject& prototype = CreateObject(made->name(), &templateRoot_->transform());
    made->builder()(prototype);
    EndLoad();  // the root is inactive, so nothing in the prototype wakes
    made->prototype_ = Ref<GameObject>(prototype);
    return made;
}

// Runs the builder afresh instead of copying the prototype. The load bracket delays Awake until
// the whole object is built; within an outer load, waking waits for the outer EndLoad.
GameObject& Scene::Instantiate(const Template& source, Transform* parent) {
    BeginLoad();
    GameObject& object = CreateObject(source.name(), parent);
    if (source.builder()) source.builder()(object);
    EndLoad();
    return object;
}

void Scene::RegisterResource(std::string path, TemplateRef source) {
    resources_[std::move(path)] = std::move(source);
}

TemplateRef Scene::LoadResource(std::string_view path) const {
    auto it = resources_.find(std::string(path));
    if (it == resources_.end()) {
        Log::Warning("Resource not found: '" + std::string(path) + "'");
        return nullptr;
    }
    return it->second;
}

// A component on an inactive object is only listed here; Activate wakes it later.
void Scene::Register(Component& component) {
    component.sequence_ = nextSequence_++;
    added_.push_back(&component);
    if (loadDepth_ > 0) {
        pendingWake_.push_back(&component);
    } else if (component.owner_->activeInHierarchy()) {
        Wake(component);
    }
}

// Only the outermost call wakes anything: after two BeginLoad calls, the first EndLoad takes the
// depth from 2 to 1 and returns. The list is swapped out first because hooks may register or load
// more components while it is walked.
void Scene::EndLoad() {
    if (loadDepth_ == 0 || --loadDepth_ > 0) return;
    std::vector<Component*> waking;
    waking.swap(pendingWake_);
    std::stable_sort(waking.begin(), waking.end(), Before);
    // Every Awake first, then every OnEnable, so no OnEnable sees a neighbour that is not awake.
    for (Component* c : waking) {
        // Checked at each turn, as an earlier Awake may have destroyed or deactivated this one.
        // awoken_ also skips a component queued twice, by Register and by Activate.
        if (c->destroyed_ || c->awoken_ || !c->owner_->activeInHierarchy()) continue;
        c->awoken_ = true;
        startQueue_.push_back(c);
        c->Awake();
    }
    for (Component* c : waking) {
        if (c->destroyed_ || !c->awoken_ || !c->enabled_ || c->onEnableCalled_) continue;
        if (!c->owner_->activeInHierarchy()) continue;
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

// Flags are set before their hooks, so a hook that leads back here does not run twice. The
// OnEnable test comes after Awake because Awake may disable the component or deactivate its
// object.
void Scene::Wake(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        startQueue_.push_back(&c);
        c.Awake();
    }
    if (c.enabled_ && !c.onEnableCalled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
        c.onEnableCalled_ = true;
        c.OnEnable();
    }
}

void Scene::Activate(GameObject& object) {
    if (loadDepth_ > 0) {
        for (auto& c : object.components_) {
            if (!c->awoken_) pendingWake_.push_back(c.get());
        }
        return;
    }
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.destroyed_ && object.activeInHierarchy()) Wake(c);
    }
}

// onEnableCalled_ pairs each OnDisable with an earlier OnEnable. Routines are stopped after the
// hooks, so one that OnDisable starts is stopped as well.
void Scene::Deactivate(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.onEnableCalled_) {
            c.onEnableCalled_ = false;
            c.OnDisable();
        }
    }
    routines_.StopAllOn(object);
}

// Does nothing for a component not yet awake or on an inactive object; Wake reads enabled_ when
// its turn comes.
void Scene::SetComponentEnabled(Component& c, bool enabled) {
    if (!c.awoken_ || c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    if (enabled && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        c.OnEnable();
    } else if (!enabled && c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
}

// Sorting just the newcomers and merging them keeps components_ ordered in linear time. It
// replaces the list's buffer, so it must not run while a pass walks components_. The version bump
// makes KindOf list its members again.
void Scene::MergeAdded() {
    if (added_.empty()) return;
    std::sort(added_.begin(), added_.end(), Before);  // a total order: stable_sort's buffer buys nothing
    scratch_.clear();
    std::merge(components_.begin(), components_.end(), added_.begin(), added_.end(),
               std::back_inserter(scratch_), Before);
    components_.swap(scratch_);
    ++componentsVersion_;
    added_.clear();
}

void Scene::BeginFrame(float dt) {
    deltaTime_ = dt;
    time_ += static_cast<double>(dt);
    ++frame_;
    // Waits started anywhere in this frame count from this frame's time.
    routines_.SetClock(time_, frame_);
}

// The flag makes deltaTime() return the fixed step for the hooks. Components created by a hook go
// to added_, so the list being walked does not change.
void Scene::RunFixedUpdate() {
    inFixedStep_ = true;
    for (Component* c : components_) {
        if (c->started_ && !c->idle_.fixedUpdate && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    inFixedStep_ = false;
}

// A component whose wake is caused by a Start here lands in the emptied startQueue_ and starts on
// the next call, not in this batch.
void Scene::RunStarts() {
    MergeAdded();
    if (startQueue_.empty()) return;
    // Components that wait while inactive go round every frame; swapping two kept buffers
    // (and sorting without stable_sort's buffer: Before is a total order) allocates nothing.
    starting_.swap(startQueue_);
    std::sort(starting_.begin(), starting_.end(), Before);
    for (Component* c : starting_) {
        if (c->destroyed_ || c->owner_->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            startQueue_.push_back(c);  // starts when it is next active and enabled
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    starting_.clear();
}

void Scene::RunUpdates() {
    for (Component* c : components_) {
        if (c->started_ && !c->idle_.update && c->isActiveAndEnabled()) c->Update();
    }
}

// Delayed calls go first, so a routine stopped by one of them is not resumed in this step.
void Scene::RunDelayedAndRoutines() {
    invokes_.RunDue(time_);
    routines_.ResumeTimed(time_, frame_);
}

// Tweens advance first, so LateUpdate sees this frame's tweened values.
void Scene::RunTweensAndLateUpdate() {
    tweens_.Update(deltaTime_);
    for (Component* c : components_) {
        if (c->started_ && !c->idle_.lateUpdate && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::RunEndOfFrame() {
    routines_.ResumeEndOfFrame(frame_);
}

// Works in two passes: OnDisable runs across the whole subtree before the first OnDestroy. A
// component that never woke gets no OnDestroy.
void Scene::DestroyNow(GameObject& object) {
    // Children first go down with the parent; collect the subtree before any hook runs.
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    }
    for (GameObject* o : subtree) {
        o->destroyed_ = true;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.onEnableCalled_) {
                c.onEnableCalled_ = false;
                c.OnDisable();
            }
        }
    }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyed_) continue;  // a child removed earlier in this flush, not yet released
            if (c.awoken_) c.OnDestroy();
            c.destroyed_ = true;
            c.Expire();
        }
        routines_.StopAllOn(*o);
        o->Expire();
        o->transform().Expire();
    }
}

void Scene::FlushDestroyed() {
    for (auto& d : delayedDestroy_) {
        // The clock is a sum of steps, so a tiny shortfall still counts: 12.4999995 meets a due
        // time of 12.5. Destroy without a delay adds nothing to delayedDestroy_, which keeps this
        // loop valid.
        if (d.object && time_ + 1e-6 >= d.at) Destroy(*d.object);
    }
    delayedDestroy_.erase(
        std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                       [](const DelayedDestroy& d) { return !d.object || d.object->destroyed_; }),
        delayedDestroy_.end());
    if (toDestroy_.empty()) return;
    // Hooks may destroy further objects; those land in the emptied queue and go in the next round
    // of this same flush.
    while (!toDestroy_.empty()) {
        std::vector<Ref<GameObject>> batch;
        batch.swap(toDestroy_);
        for (const Ref<GameObject>& ref : batch) {
            if (GameObject* o = ref.get()) DestroyNow(*o);
        }
    }
    // These lists hold raw pointers and the test reads the component, so they must be purged
    // before objects_ frees it. The version bump retires the pointers kept in kinds_.
    auto gone = [](const Component* c) { return c->destroyed_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
    ++componentsVersion_;
    added_.erase(std::remove_if(added_.begin(), added_.end(), gone), added_.end());
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), gone), startQueue_.end());
    pendingWake_.erase(std::remove_if(pendingWake_.begin(), pendingWake_.end(), gone), pendingWake_.end());
    // Released in any order: a transform unlinks itself from whichever relatives are still alive.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                   objects_.end());
}

// Merging first lets components added since the last pass hear the notice too. started_ is not
// asked for, so one may hear it before its Start.
void Scene::BroadcastPause(bool paused) {
    MergeAdded();
    for (Component* c : components_) {
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

void Scene::BroadcastQuit() {
    MergeAdded();
    for (Component* c : components_) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    }
}
