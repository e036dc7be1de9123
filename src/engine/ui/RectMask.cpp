#include "engine/ui/RectMask.h"
