#pragma once
// The game's screens and panels: one manager that every subsystem reaches through its slot.
// Each subsystem's operations live in that subsystem's folder; this header keeps the shared
// fields.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    Ref<GameObject> dragToMoveObj;   // the "drag to move" hint of a fresh game
    Ref<GameObject> speedUpAdPanel;  // the offer panel of the speed-up bicycle

protected:
    void Awake() override;
};
