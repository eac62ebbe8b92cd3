#pragma once

// Hands a closure from any thread to the user-interface thread. Workers report through
// these closures and touch nothing of the user interface themselves.

#include <functional>
#include <memory>

// Queues fn for the user-interface thread; a no-op (false) once the user interface shuts
// down, and a closure still queued then never runs.
bool UiPost(std::function<void()> fn);

// The same, and fn runs only while guard still refers to a living object.
template <typename T>
bool UiPost(std::weak_ptr<T> guard, std::function<void(T &)> fn)
{
    return UiPost([guard = std::move(guard), fn = std::move(fn)] {
        if (const std::shared_ptr<T> target = guard.lock())
            fn(*target);
    });
}
