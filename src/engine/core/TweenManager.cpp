/*
 * Runs tweens stored in reusable slots. Start() fills a slot and returns a handle holding its
 * index and generation; each handle call looks the slot up again through Find(), so stale handles
 * do nothing. Update() advances live tweens, runs completion callbacks, then clears dead slots and
 * puts them on the free list. Killing only clears the alive flag, which leaves slot recycling to
 * that last pass.
 */
#include "engine/core/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = manager_ ? manager_->Find(index_, generation_) : nullptr) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* t = manager_ ? manager_->Find(index_, generation_) : nullptr) {
        // Any negative count means endless, and 0 becomes 1, so -5 is stored as -1.
        t->loops = loops < 0 ? -1 : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = manager_ ? manager_->Find(index_, generation_) : nullptr)
        t->delay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* t = manager_ ? manager_->Find(index_, generation_) : nullptr)
        t->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill() {
    // The slot keeps its callbacks until the next Update() sweeps it, so killing from inside a
    // callback destroys no running function.
    if (auto* t = manager_ ? manager_->Find(index_, generation_) : nullptr) t->alive = false;
}

bool TweenHandle::IsActive() const {
    return manager_ && manager_->Find(index_, generation_) != nullptr;
}

TweenManager::Tween* TweenManager::Find(std::uint32_t index, std::uint32_t generation) {
    if (index >= tweens_.size()) return nullptr;
    Tween& t = tweens_[index];
    // The generation tells a slot's present tween from earlier ones that used the same index.
    return (t.alive && t.generation == generation) ? &t : nullptr;
}

// Takes a freed slot before growing the vector. Growth may move the tweens, which is why handles
// hold an index and not a pointer.
TweenHandle TweenManager::Start(Ref<GameObject> owner, const void* target, float duration,
                                std::function<void()> capture, std::function<void(float)> apply) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(tweens_.size());
        tweens_.emplace_back();
    }
    Tween& t = tweens_[index];
    // Saved before the reset below, which would put it back to 0 and let old handles match the new
    // tween.
    const std::uint32_t generation = t.generation + 1;
    t = Tween{};
    t.generation = generation;
    t.alive = true;
    t.owner = std::move(owner);
    t.target = target;
    t.duration = std::max(duration, 0.0f);
    t.capture = std::move(capture);
    t.apply = std::move(apply);
    return TweenHandle(this, index, generation);
}

TweenHandle TweenManager::Move(Transform& tr, const glm::vec3& worldEnd, float duration) {
    // Shared because capture and apply are separate closures: the first writes the start value,
    // the second reads it on every step.
    auto from = std::make_shared<glm::vec3>();
    Ref<Transform> ref(tr);
    return Start(
        Ref<GameObject>(tr.gameObject()), &tr, duration,
        [ref, from] {
            if (Transform* t = ref.get()) *from = t->position();
        },
        [ref, from, worldEnd](float k) {
            if (Transform* t = ref.get()) t->SetPosition(glm::mix(*from, worldEnd, k));
        });
}

TweenHandle TweenManager::LocalMove(Transform& tr, const glm::vec3& localEnd, float duration) {
    auto from = std::make_shared<glm::vec3>();
    Ref<Transform> ref(tr);
    return Start(
        Ref<GameObject>(tr.gameObject()), &tr, duration,
        [ref, from] {
            if (Transform* t = ref.get()) *from = t->localPosition();
        },
        [ref, from, localEnd](float k) {
            if (Transform* t = ref.get()) t->SetLocalPosition(glm::mix(*from, localEnd, k));
        });
}

TweenHandle TweenManager::LocalMoveX(Transform& tr, float localEndX, float duration) {
    auto from = std::make_shared<float>();
    Ref<Transform> ref(tr);
    return Start(
        Ref<GameObject>(tr.gameObject()), &tr, duration,
        [ref, from] {
            if (Transform* t = ref.get()) *from = t->localPosition().x;
        },
        [ref, from, localEndX](float k) {
            Transform* t = ref.get();
            if (!t) return;
            // Reads the current position each step and replaces x only, so other code can move y
            // and z meanwhile.
            glm::vec3 p = t->localPosition();
            p.x = *from + (localEndX - *from) * k;
            t->SetLocalPosition(p);
        });
}

int TweenManager::Kill(const void* target) {
    int killed = 0;
    for (Tween& t : tweens_) {
        if (t.alive && t.target == target) {
            t.alive = false;
            ++killed;
        }
    }
    return killed;
}

// Moves one tween through delay, start capture and progress, in that order. The start value is
// read only once the delay is over, so movement during the delay is taken into account.
bool TweenManager::Advance(Tween& t, float dt) {
    if (t.delay > 0.0f) {
        t.delay -= dt;
        if (t.delay > 0.0f) return false;
        // With 0.1 s of delay left and a step of 0.25 s, delay becomes -0.15 and the tween
        // advances 0.15 s.
        dt = -t.delay;  // the rest of the step already counts
        t.delay = 0.0f;
    }
    if (!t.begun) {
        t.begun = true;
        if (t.capture) t.capture();
    }
    t.elapsed += dt;
    // Avoids dividing by zero below; such a tween jumps to its end and finishes at once, whatever
    // its loop count.
    if (t.duration <= 0.0f) {
        t.apply(1.0f);
        return true;
    }
    const float cycles = t.elapsed / t.duration;
    const bool finished = t.loops >= 0 && cycles >= static_cast<float>(t.loops);
    if (finished) {
        // An even number of yoyo cycles ends back at the start: 2 loops go out and return, so the
        // last value is 0. The ease is bypassed here, which makes the end value exact.
        const bool endsBackwards = t.loopType == LoopType::Yoyo && t.loops % 2 == 0;
        t.apply(endsBackwards ? 0.0f : 1.0f);
        return true;
    }
    const float whole = std::floor(cycles);
    float progress = cycles - whole;
    // Odd yoyo cycles run backwards. At 2.5 s of a 2 s tween, cycles is 1.25 and whole is 1, so
    // progress 0.25 becomes 0.75 before easing.
    if (t.loopType == LoopType::Yoyo && static_cast<long long>(whole) % 2 == 1) progress = 1.0f - progress;
    t.apply(ApplyEase(t.ease, progress));
    return false;
}

void TweenManager::Update(float dt) {
    // Tweens started by completion callbacks join in the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (!t.alive) continue;
        // Checked before Advance(), so no callback runs for a destroyed owner and onComplete is
        // dropped.
        if (!t.owner) {
            t.alive = false;
            continue;
        }
        // The fixed count keeps out appended tweens, but a callback can also reuse a free slot
        // further on in this loop; the flag holds that one back.
        if (t.fresh) {
            t.fresh = false;
            continue;
        }
        if (!Advance(t, dt)) continue;
        t.alive = false;
        // Moved out first, because a callback that starts tweens may reallocate the vector holding
        // it.
        std::function<void()> done = std::move(t.onComplete);
        if (done) done();  // may start tweens and so move tweens_; `t` is not used after this
    }
    for (std::uint32_t i = 0; i < tweens_.size(); ++i) {
        // A non-empty apply marks a dead slot not yet recycled; clearing it keeps the index from
        // entering free_ twice. Dropping the closures also releases what they captured.
        if (!tweens_[i].alive && tweens_[i].apply) {
            tweens_[i].apply = nullptr;
            tweens_[i].capture = nullptr;
            tweens_[i].onComplete = nullptr;
            tweens_[i].owner.reset();
            free_.push_back(i);
        }
    }
}

int TweenManager::activeCount() const noexcept {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.alive; }));
}
