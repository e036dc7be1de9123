#pragma once
// Builds the delivery hub: the button that opens it from the game screen, and the hub screen
// with its counters, its three tabs (player, staff, vehicles) and their rows of upgrades.
class GameObject;
class Scene;
class UIManager;

// The button goes in with the game screen's own buttons, so every panel and screen covers it.
void BuildHubButton(Scene& scene, GameObject& canvas, UIManager& ui);
void BuildHubScreen(Scene& scene, GameObject& canvas, UIManager& ui);
