#pragma once
// What the last frame cost: GL draw calls (shadow, scene, outline, see-through and UI passes
// together), scene instances drawn, mesh batches, and the CPU time Render took.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int batches = 0;
    double cpuMs = 0.0;
};
