#pragma once

#include <functional>
#include <map>
#include <utility>

class CCmdUI;

// Base of every object that takes commands: it keeps the command map (command and
// update-UI handlers by command id) and the notification map (control id and
// notification code) that the class library binds with message maps.
//
// Derived classes fill the maps in their constructors:
//     MapCommand(ID_EDIT_CUT, &CMyView::OnCut);
//     MapUpdateCommandUI(ID_EDIT_CUT, &CMyView::OnUpdateCut);
// Routing (OnCmdMsg) looks at the own maps; windows, views and frames extend it to the
// next targets (view -> document, frame -> active view, own, application).
class CCmdTarget
{
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;

    CCmdTarget(const CCmdTarget &) = default;
    CCmdTarget &operator=(const CCmdTarget &) = default;

    // code CN_COMMAND: runs the command handler of id (with probeOnly only tells whether
    // one exists); code CN_UPDATE_COMMAND_UI: runs the update handler of id with cmdUI.
    // Answers true when a handler took the command.
    virtual bool OnCmdMsg(int id, int code, CCmdUI *cmdUI = nullptr, bool probeOnly = false);

    // The notification of control id with code to the own notification map.
    bool OnNotifyMsg(int id, int code);

protected:
    using CommandHandler = std::function<void()>;
    using RangeHandler = std::function<void(int)>;
    using UpdateHandler = std::function<void(CCmdUI *)>;

    void MapCommand(int id, CommandHandler handler);
    void MapCommandRange(int firstId, int lastId, RangeHandler handler);
    void MapUpdateCommandUI(int id, UpdateHandler handler);
    void MapUpdateCommandUIRange(int firstId, int lastId, UpdateHandler handler);
    void MapNotify(int id, int code, CommandHandler handler);

    template<typename T>
    void MapCommand(int id, void (T::*handler)())
    {
        T *self = static_cast<T *>(this);
        MapCommand(id, [self, handler] { (self->*handler)(); });
    }
    template<typename T>
    void MapCommandRange(int firstId, int lastId, void (T::*handler)(int))
    {
        T *self = static_cast<T *>(this);
        MapCommandRange(firstId, lastId, [self, handler](int id) { (self->*handler)(id); });
    }
    template<typename T>
    void MapUpdateCommandUI(int id, void (T::*handler)(CCmdUI *))
    {
        T *self = static_cast<T *>(this);
        MapUpdateCommandUI(id, [self, handler](CCmdUI *ui) { (self->*handler)(ui); });
    }
    template<typename T>
    void MapUpdateCommandUIRange(int firstId, int lastId, void (T::*handler)(CCmdUI *))
    {
        T *self = static_cast<T *>(this);
        MapUpdateCommandUIRange(firstId, lastId, [self, handler](CCmdUI *ui) { (self->*handler)(ui); });
    }
    template<typename T>
    void MapNotify(int id, int code, void (T::*handler)())
    {
        T *self = static_cast<T *>(this);
        MapNotify(id, code, [self, handler] { (self->*handler)(); });
    }

    // Only this target's own maps, without routing further.
    bool DispatchOwnCmdMsg(int id, int code, CCmdUI *cmdUI, bool probeOnly);

private:
    struct Range
    {
        int first;
        int last;
    };
    std::map<int, CommandHandler> m_commands;
    std::map<int, UpdateHandler> m_updates;
    std::map<std::pair<int, int>, CommandHandler> m_notifications;
    std::multimap<int, std::pair<Range, RangeHandler>> m_commandRanges; // keyed by first id
    std::multimap<int, std::pair<Range, UpdateHandler>> m_updateRanges;
};
