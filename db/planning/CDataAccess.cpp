#include "db/planning/CDataAccess.h"

#include "db/core/CTransactionScope.h"
#include "db/planning/AuditTime.h"

#include <ctime>

CDataAccess::CDataAccess()
    : m_clock([] { return static_cast<std::int64_t>(std::time(nullptr)); })
{
}

CDataAccess::~CDataAccess() = default;

void CDataAccess::SetViewState(const IPlanningViewState *viewState)
{
    const AccessLock lock = LockAccess();
    m_viewState = viewState;
}

void CDataAccess::SetClock(UtcClock clock)
{
    const AccessLock lock = LockAccess();
    m_clock = std::move(clock);
}

std::unique_ptr<CTransactionScope> CDataAccess::BeginChange()
{
    return std::make_unique<CTransactionScope>(*this);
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
