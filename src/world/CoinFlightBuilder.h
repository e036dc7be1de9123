#pragma once
// Builds the coin flight: its cash and tip icons over the game screen, flying to the counters.
class GameObject;
class Scene;
class UIManager;

void BuildCoinFlight(Scene& scene, GameObject& canvas, const UIManager& ui);
