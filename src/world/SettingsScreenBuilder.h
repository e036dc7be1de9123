#pragma once
// Builds the settings screen the gear opens: the sound, vibration, notification and
// smooth-edges switches, the account and policy rows, and its close button.
class GameObject;
class Scene;
class UIManager;

void BuildSettingsScreen(Scene& scene, GameObject& canvas, UIManager& ui);
