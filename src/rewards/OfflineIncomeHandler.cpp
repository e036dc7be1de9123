#include "rewards/OfflineIncomeHandler.h"

#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"

void OfflineIncomeHandler::Awake() {
    if (!RegisterSingleton(inst, *this)) return;
    BindPrefs(scene().Service<Preferences>());
}
