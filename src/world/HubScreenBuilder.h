#pragma once
// Builds the delivery hub: the button that opens it from the game screen, and the hub screen
// with its counters, its three tabs (player, staff, vehicles) and their rows of upgrades.
class GameObject;
class Scene;
class UIManager;

void BuildHubScreen(Scene& scene, GameObject& canvas, UIManager& ui);
