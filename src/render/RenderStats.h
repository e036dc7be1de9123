#pragma once
// What the last frame cost: GL draw calls (shadow, scene, outline, see-through and UI passes
// together), scene instances drawn, mesh batches, and the CPU time Render took. With pass timing
// on, also the wall time of each pass, waited for (0 otherwise).
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int batches = 0;
    double cpuMs = 0.0;
    double shadowMs = 0.0;
    double sceneMs = 0.0;  // the lit pass: opaque, outlines, see-through
    double uiMs = 0.0;
    double edgeMs = 0.0;       // the edge-smoothing filter
    bool smoothEdges = false;  // the scene's edges were smoothed (or would be, without a camera)
    double repaint = 1.0;      // the share of the scene's picture drawn anew (the rest was kept)
};
