#pragma once

// The board's seven clipboard formats and their registration at start-up live with the
// clipboard layer.
#include "platform/ui/CClipboardFormats.h"
