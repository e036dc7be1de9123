#pragma once
// A component that writes every lifecycle hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* hook) { journal_.push_back(gameObject().name + "." + hook); }

private:
    Journal& journal_;
};

// Runs early, like a manager others depend on in their Awake.
class EarlyRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = -100;
    using Recorder::Recorder;
};
