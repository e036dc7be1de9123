/*
 * Clears the mark on the listed stacks first, then sets it on the stack of the player's active
 * child, if any.
 */
#include "delivery/ActiveStack.h"

#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"

void MarkActiveStack(PlayerHandler& player) {
    for (const Ref<StackHandler>& stack : player.allStacks) {
        if (stack) stack->isActive = false;
    }
    if (!player.activeChild) return;
    if (StackHandler* shown = player.activeChild->gameObject().GetComponent<StackHandler>())
        shown->isActive = true;
}
