#pragma once

#include <functional>
#include <vector>

// The objects a benchmark program builds once and shares between its benchmarks (a frame,
// a queue view, a database world). Most of them own widgets or other Qt objects, which must
// be gone before the QApplication object of main is: a function-local static would be
// destroyed after main has returned, with the application object already destroyed, and
// the widget's destructor would then crash the program after its figures are written.
// RunObject<T>() makes the object on first use; ReleaseRunObjects(), called by main before
// its application object goes, destroys them all, the last made first.

inline std::vector<std::function<void()>> &RunObjectReleasers()
{
    static std::vector<std::function<void()>> releasers;
    return releasers;
}

template<typename T>
T &RunObject()
{
    static T *object = [] {
        T *made = new T;
        RunObjectReleasers().push_back([made] { delete made; });
        return made;
    }();
    return *object;
}

inline void ReleaseRunObjects()
{
    std::vector<std::function<void()>> &releasers = RunObjectReleasers();
    while (!releasers.empty()) {
        std::function<void()> release = std::move(releasers.back());
        releasers.pop_back();
        release();
    }
}
