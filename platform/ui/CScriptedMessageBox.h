#pragma once

#include "platform/ui/CMessageBoxService.h"

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A message-box service for tests: shows nothing, records every request (text, caption,
// style, and the thread it was shown on) and gives the planned answers in order. Without
// a planned answer it gives the default answer, or the first button of the box's style
// when no default is set.
class CScriptedMessageBox : public CMessageBoxService
{
public:
    struct Shown
    {
        MessageBoxRequest request;
        std::thread::id thread;
    };

    int Show(const MessageBoxRequest &request) override;

    void PlanAnswer(int answer);
    void SetDefaultAnswer(int answer);

    // Runs while a box is "open": after the request is recorded and before its answer is
    // given, on the thread that shows the box, without the answerer's lock held (the hook
    // may show further boxes). A test fires a timer tick or another board's change here,
    // at the moment a real planner would still be reading the question. The hook gets the
    // request and its number (0 for the first box since the last Clear); null removes it.
    using ShowHook = std::function<void(const MessageBoxRequest &request, int index)>;
    void SetOnShow(ShowHook hook);

    std::vector<Shown> Requests() const;
    int Count() const;
    Shown Last() const;
    void Clear();

    // The first button of a style's button set (IDOK, IDYES, IDABORT, IDRETRY).
    static int FirstButtonOf(unsigned style);

private:
    mutable std::mutex m_mutex;
    std::deque<int> m_planned;
    int m_defaultAnswer = 0;
    std::vector<Shown> m_shown;
    ShowHook m_onShow;
};
