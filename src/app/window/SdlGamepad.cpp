/*
 * Keeps at most one controller open and turns its raw axis and motor values into the game's float
 * ranges. Handle opens a pad only while none is held and closes it when that same pad goes away;
 * leftStick and Rumble test the shared pad_ first, so they can be called at any time.
 */
#include "app/window/SdlGamepad.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/haptics/HapticPattern.h"

namespace {

// SDL's axis runs from -32768 to 32767, so full negative deflection would come out just past -1
// without the clamp.
float AxisValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return std::clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f, -1.0f, 1.0f);
}

// Levels outside 0..1 are clamped before scaling, since the cast to 16 bits could not hold them;
// 0.5 becomes 32767.
Uint16 MotorStrength(float level) {
    return static_cast<Uint16>(std::clamp(level, 0.0f, 1.0f) * 65535.0f);
}

}  // namespace

SdlGamepad::SdlGamepad() {
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) Log::Info(std::string("no game controllers: ") + SDL_GetError());
    // Controllers already plugged in also arrive as added events at the first poll.
}

SdlGamepad::~SdlGamepad() {
    Close();
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The event's `which` is a device index when a controller is added but an instance id when one is
// removed, hence id_ is kept for the comparison.
void SdlGamepad::Handle(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED && !pad_) {
        Open(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && pad_ && event.cdevice.which == id_) {
        Close();
    }
}

void SdlGamepad::Open(int deviceIndex) {
    pad_ = SDL_GameControllerOpen(deviceIndex);
    if (!pad_) return;
    id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    const char* name = SDL_GameControllerName(pad_);
    Log::Info(std::string("game controller: ") + (name ? name : "unnamed"));
}

void SdlGamepad::Close() {
    if (pad_) SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    id_ = -1;
}

glm::vec2 SdlGamepad::leftStick() const noexcept {
    if (!pad_) return glm::vec2(0.0f);
    // The controller's y grows downwards.
    return {AxisValue(pad_, SDL_CONTROLLER_AXIS_LEFTX), -AxisValue(pad_, SDL_CONTROLLER_AXIS_LEFTY)};
}

void SdlGamepad::Rumble(const RumblePulse& pulse) {
    if (!pad_) return;
    // Rounded to whole milliseconds, so 0.25 s gives 250; a negative length becomes 0 before the
    // unsigned cast.
    const auto ms = static_cast<Uint32>(std::lround(std::max(pulse.seconds, 0.0f) * 1000.0f));
    SDL_GameControllerRumble(pad_, MotorStrength(pulse.lowMotor), MotorStrength(pulse.highMotor), ms);
}
