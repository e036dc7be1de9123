#pragma once
// Builds the map screen and its MapHandler; the game screen carries the button that opens it.
class GameObject;
class Scene;
class UIManager;

void BuildMapScreen(Scene& scene, GameObject& canvas, UIManager& ui);
