#pragma once

// Only the user-interface thread may touch the document and its lists, the database-access
// object, the ERP session, the frame, the chart and the queue. Their entry points call
// AssertUiThread; workers hold value copies and connections of their own instead.
//
// The check costs one atomic load while it is off. It is on in debug builds once the user
// interface marks its thread, and tests switch it on in any build. A violation goes to the
// handler: by default a line on standard error and an abort.

#include <functional>

namespace UiThreadCheck {

// The calling thread is the user-interface thread; in debug builds the check goes on.
void MarkUiThread();
// Forgets the marked thread and switches the check off.
void Reset();
void SetEnabled(bool enabled);
bool IsEnabled();

using ViolationHandler = std::function<void(const char *what)>;
// Null restores the default handler.
void SetViolationHandler(ViolationHandler handler);

// Reports what when the check is on and the calling thread is not the marked one.
void Check(const char *what);

} // namespace UiThreadCheck

inline void AssertUiThread(const char *what)
{
    UiThreadCheck::Check(what);
}

// For objects of which only some instances belong to the user interface (the document's
// database-access object and ERP session; a worker may own others of the same class): the
// owner binds its instance, and only a bound instance checks.
class UiThreadBinding
{
public:
    void Bind(bool bound = true) { m_bound = bound; }
    bool IsBound() const { return m_bound; }
    void Check(const char *what) const
    {
        if (m_bound)
            UiThreadCheck::Check(what);
    }

private:
    bool m_bound = false;
};
