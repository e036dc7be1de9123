/*
 * Awake ties a name to the switch-off method, and Start schedules that name once after `second`.
 */
#include "presentation/DisableafterSeconds.h"

#include "engine/core/GameObject.h"

void DisableafterSeconds::Awake() {
    Invokable("DisableAfterTime", &DisableafterSeconds::DisableAfterTime);
}

void DisableafterSeconds::Start() {
    Invoke("DisableAfterTime", second);
}

void DisableafterSeconds::DisableAfterTime() {
    gameObject().SetActive(false);
}
