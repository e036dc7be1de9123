#include "delivery/PlayerHandler.h"

#include "engine/core/Singleton.h"

void PlayerHandler::Awake() { (void)RegisterSingleton(Instance, *this); }
