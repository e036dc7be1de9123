/*
 * Passes the body's trigger contacts to the PlayerHandler instance; while none is registered, a
 * contact is dropped.
 */
#include "delivery/MovingPlayer.h"

#include "delivery/PlayerHandler.h"

void MovingPlayer::OnTriggerEnter(Collider& other) {
    if (PlayerHandler* player = PlayerHandler::Instance.get()) player->MyOnTriggreEnter(other);
}

void MovingPlayer::OnTriggerExit(Collider& other) {
    if (PlayerHandler* player = PlayerHandler::Instance.get()) player->MyOnTriggerExit(other);
}
