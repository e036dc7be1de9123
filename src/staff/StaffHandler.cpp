#include "staff/StaffHandler.h"

#include "engine/core/Singleton.h"

void StaffHandler::Awake() {
    (void)RegisterSingleton(inst, *this);
}
