#pragma once
// Clips the drawing of the widgets below it (not its own) to its widget's rect, so a panel can
// slide in from behind an edge that is not the screen's (the toast under the counters).
#include "engine/core/Component.h"

class RectMask : public Component {};
