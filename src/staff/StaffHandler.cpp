/*
 * Publishes the waking roster through inst, discarding what the registration call returns.
 */
#include "staff/StaffHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

void StaffHandler::Awake() {
    (void)RegisterSingleton(inst, *this);
}

void StaffHandler::StaffEmployeeInst() {
    Log::Info("StaffEmployeeInst: one more employee hired");
}
