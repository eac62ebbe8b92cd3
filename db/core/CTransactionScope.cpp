#include "db/core/CTransactionScope.h"

CTransactionScope::CTransactionScope(CDataAccessCore &access)
    : m_connection(access.Connection())
{
    m_connection.BeginTrans();
    m_open = true;
}

CTransactionScope::~CTransactionScope()
{
    if (!m_open)
        return;
    try {
        m_connection.RollbackTrans();
    } catch (const CAdoException &) {
        // The connection is gone; the server ends the transaction with it.
    }
}

void CTransactionScope::Commit()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection.CommitTrans();
}
