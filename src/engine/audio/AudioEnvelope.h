#pragma once
// Attack-decay-sustain-release loudness over one synthesised note, seconds each. The release
// ends the note; a note shorter than attack + decay + release squeezes all three to fit.
struct AudioEnvelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level held after the decay [Limit: 0..1]
    float release = 0.05f;
    float gain = 0.8f;  // peak level [Limit: 0..1]

    // Loudness at `t` seconds into a note `length` seconds long, 0..gain.
    [[nodiscard]] float At(float t, float length) const noexcept;
};
