#pragma once

#include <functional>

class CCmdTarget;

// Told of every command handler that runs (the command maps of CCmdTarget): the command id
// and the target whose map held the handler, just before it runs. For tools that follow the
// routing; no trace when empty, the default. User-interface thread only.
using CommandTrace = std::function<void(int id, const CCmdTarget &handler)>;
void SetCommandTrace(CommandTrace trace);
