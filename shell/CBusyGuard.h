#pragma once

// The frame's busy count and its scoped guard live with the window layer, so the board
// and the queue can take them through their frame interfaces.
#include "platform/ui/CBusyGuard.h"
