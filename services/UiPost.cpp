#include "services/UiPost.h"

#include "services/UiDispatcher.h"

bool UiPost(std::function<void()> fn)
{
    return UiDispatcher::Post(std::move(fn));
}
