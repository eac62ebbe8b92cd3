#include "platform/ui/CCmdTarget.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CommandTrace.h"
#include "platform/ui/WindowConstants.h"

namespace {

CommandTrace &Trace()
{
    static CommandTrace trace;
    return trace;
}

} // namespace

void SetCommandTrace(CommandTrace trace)
{
    Trace() = std::move(trace);
}

bool CCmdTarget::OnCmdMsg(int id, int code, CCmdUI *cmdUI, bool probeOnly)
{
    return DispatchOwnCmdMsg(id, code, cmdUI, probeOnly);
}

bool CCmdTarget::OnNotifyMsg(int id, int code)
{
    const auto it = m_notifications.find({id, code});
    if (it == m_notifications.end())
        return false;
    it->second();
    return true;
}

void CCmdTarget::MapCommand(int id, CommandHandler handler)
{
    m_commands[id] = std::move(handler);
}

void CCmdTarget::MapCommandRange(int firstId, int lastId, RangeHandler handler)
{
    m_commandRanges.emplace(firstId, std::make_pair(Range{firstId, lastId}, std::move(handler)));
}

void CCmdTarget::MapUpdateCommandUI(int id, UpdateHandler handler)
{
    m_updates[id] = std::move(handler);
}

void CCmdTarget::MapUpdateCommandUIRange(int firstId, int lastId, UpdateHandler handler)
{
    m_updateRanges.emplace(firstId, std::make_pair(Range{firstId, lastId}, std::move(handler)));
}

void CCmdTarget::MapNotify(int id, int code, CommandHandler handler)
{
    m_notifications[{id, code}] = std::move(handler);
}

bool CCmdTarget::DispatchOwnCmdMsg(int id, int code, CCmdUI *cmdUI, bool probeOnly)
{
    if (code == CN_COMMAND) {
        if (const auto it = m_commands.find(id); it != m_commands.end()) {
            if (!probeOnly) {
                if (Trace())
                    Trace()(id, *this);
                it->second();
            }
            return true;
        }
        for (const auto &[first, entry] : m_commandRanges) {
            if (id < entry.first.first || id > entry.first.last)
                continue;
            if (!probeOnly) {
                if (Trace())
                    Trace()(id, *this);
                entry.second(id);
            }
            return true;
        }
        return false;
    }
    if (code == CN_UPDATE_COMMAND_UI) {
        if (!cmdUI)
            return false;
        if (const auto it = m_updates.find(id); it != m_updates.end()) {
            if (!probeOnly)
                it->second(cmdUI);
            return true;
        }
        for (const auto &[first, entry] : m_updateRanges) {
            if (id < entry.first.first || id > entry.first.last)
                continue;
            if (!probeOnly)
                entry.second(cmdUI);
            return true;
        }
    }
    return false;
}
