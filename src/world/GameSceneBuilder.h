#pragma once
// Builds the game's one scene: the managers and, later, the city. The scene must already
// have its services (Preferences, ...) provided. Runs inside one load, so every Awake runs
// before any Start, in execution order.
class Scene;

void BuildGameScene(Scene& scene);
