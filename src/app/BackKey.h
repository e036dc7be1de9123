#pragma once
// The desktop's Escape key. It closes the screen on top through that screen's own close button,
// exactly as a tap on the button would, so what a close does (a banner closing unpaid, the
// offline income taken once) stays one road. With no screen open it opens the settings through
// their gear. A close that something covers, as an advert covers the banner that asked for it,
// is left alone.
class Scene;

namespace BackKey {

// True when it pressed a button.
bool Press(Scene& scene);

}  // namespace BackKey
