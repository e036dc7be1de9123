#pragma once
// Every body of the courier keeps the same boxes, but only the body shown animates them: before
// boxes are added or taken, the stack of that body is marked and every other stack unmarked.
class PlayerHandler;

void MarkActiveStack(PlayerHandler& player);
