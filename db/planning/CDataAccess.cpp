#include "db/planning/CDataAccess.h"

#include "db/core/CTransactionScope.h"
#include "db/planning/AuditTime.h"
#include "platform/afx/SystemClock.h"

CDataAccess::CDataAccess()
    : m_clock([] { return SystemClock::Now(); })
{
}

CDataAccess::~CDataAccess() = default;

void CDataAccess::SetViewState(const IPlanningViewState *viewState)
{
    m_viewState = viewState;
}

void CDataAccess::SetClock(UtcClock clock)
{
    m_clock = std::move(clock);
}

namespace {

constexpr const char *BeginChangeLog = " BeginChange: ";
constexpr const char *CommitChangeLog = " CommitChange: ";

} // namespace

CDataAccess::Change::Change(CDataAccess &access)
    : m_access(access)
{
    m_access.Guarded(BeginChangeLog, [&] { m_scope = std::make_unique<CTransactionScope>(m_access); });
}

CDataAccess::Change::~Change() = default;

int CDataAccess::Change::Commit()
{
    if (!m_scope)
        return 0;
    const std::unique_ptr<CTransactionScope> scope = std::move(m_scope);
    return m_access.Guarded(CommitChangeLog, [&] { scope->Commit(); });
}

std::unique_ptr<CDataAccess::Change> CDataAccess::BeginChange()
{
    return std::unique_ptr<Change>(new Change(*this));
}

std::int64_t CDataAccess::NowUtc() const
{
    return m_clock();
}

CString CDataAccess::AuditTimeLiteral(std::int64_t utcSeconds) const
{
    return m_sqlTimestamp + "'" + AuditTime::FormatUtc(utcSeconds) + "'" + m_sqlClose;
}

CString CDataAccess::AuditTimeLiteralNow() const
{
    return AuditTimeLiteral(NowUtc());
}

CString CDataAccess::SinceUtcText(const COleDateTime &since) const
{
    return AuditTime::FormatUtc(AuditTime::LocalToUtcSeconds(since) - ClockSkewMarginSeconds);
}

CString CDataAccess::SinceLiteral(const COleDateTime &since) const
{
    return AuditTimeLiteral(AuditTime::LocalToUtcSeconds(since) - ClockSkewMarginSeconds);
}
