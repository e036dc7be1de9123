#pragma once
// Builds the game screen over the street: the cash and tip counters with the settings gear, the
// carried orders, the praise line, the drag hint, the map button and the toast under the counters.
// They are built in separate steps so the other screens can sit between them in the canvas.
class GameObject;
class Scene;
class UIManager;

void BuildGameScreen(Scene& scene, GameObject& canvas, UIManager& ui);
void BuildMapButton(Scene& scene, GameObject& canvas, UIManager& ui);
void BuildToast(Scene& scene, GameObject& canvas);
