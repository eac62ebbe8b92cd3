#pragma once

#include "db/core/CDataAccessCore.h"

// One transaction on the database-access object's connection, for a method that writes
// several statements or for a caller that runs several writing methods as one change.
//
// A scope opened while another is open joins that transaction: only the outermost Commit
// commits. A scope that ends without Commit - because a statement raised or the method
// returned early - rolls back; inside an outer scope that marks the whole transaction
// failed, and the outermost Commit then rolls back and raises.
class CTransactionScope
{
public:
    // Begins (or joins) a transaction; raises CAdoException when that fails.
    explicit CTransactionScope(CDataAccessCore &access);
    ~CTransactionScope();
    CTransactionScope(const CTransactionScope &) = delete;
    CTransactionScope &operator=(const CTransactionScope &) = delete;

    // Commits (the outermost scope) or hands the work on to the outer scope; raises
    // CAdoException when the transaction cannot be committed, which then is rolled back.
    void Commit();

private:
    CAdoConnection &m_connection;
    bool m_open = false;
};
