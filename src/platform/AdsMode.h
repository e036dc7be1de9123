#pragma once
// How the local ad network behaves (--ads): as a player sees it, or one of the fixed behaviours
// tests and automation ask for.
enum class AdsMode {
    Normal,   // loads take a moment, an ad plays its countdown and pays at the end
    Instant,  // always ready; the reward comes at the next frame
    Never,    // never ready: loads never finish
    Fail,     // every load fails
    Skip,     // every ad closes without reward
};
