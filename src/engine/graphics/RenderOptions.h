#pragma once
// The player's choices about how the picture is drawn, as a scene service: the game writes them
// (from its settings and saved preferences), a renderer reads them every frame, so a change shows
// in the next frame. Headless runs keep it too, so the game's side behaves the same there.
struct RenderOptions {
    bool smoothEdges = true;  // smooth the stair steps along the scene's edges
};
