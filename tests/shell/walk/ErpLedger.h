#pragma once

// What the ERP holds of the items it changed: right after each ERP function that changes
// an order or a planned activity (and each ERP screen, which may carry the planner's
// changes), and after the scheduling assistant wrote its proposal, the rows of that item
// are read. The board writes the item afterwards from what it read back; by the end of
// the action the database must still hold the ERP's rows, whatever the board wrote,
// refused or left out.

#include "tests/shell/erp/IntendedDifferences.h"

#include "platform/ado/CAdoConnection.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class TestDatabase;

class ErpLedger
{
public:
    explicit ErpLedger(const TestDatabase &database);

    // A call text the ERP has just answered (any thread): the rows of the item it names
    // are noted when the function changes planning data.
    void AfterCall(const std::string &callText);
    // The rows of an order as they stand now are what the ERP holds (the assistant's
    // proposal, written as the ERP would).
    void NoteOrder(const std::string &orderNumber);

    // Every item whose rows differ now from what was noted, one line each ("" when none),
    // after the intended differences; forgets what was noted.
    std::string Differences();
    // The intended differences the last comparison set aside.
    const std::vector<std::string> &SetAside() const { return m_setAside; }
    // The number of items noted since the last comparison, and the orders among them.
    int Noted() const;
    std::set<std::string> NotedOrders() const;
    // The rows the ERP held of an order, or of a planned activity (configuration, activity
    // code, number), after its last call on it since the last comparison; none when it was
    // not called on it.
    std::optional<IntendedDifferences::ItemRows> HeldOrder(const std::string &order) const;
    std::optional<IntendedDifferences::ItemRows> HeldPlan(const std::string &ccfg, const std::string &crac, int aseq) const;

    // The function name and the arguments of a call text (quotes removed).
    static bool ParseCall(const std::string &callText, std::string &function, std::vector<std::string> &arguments);

private:
    struct Key
    {
        bool plan = false;
        std::string order;                 // orders
        std::string ccfg, crac, aseq;      // planned activities
        bool operator<(const Key &other) const;
    };
    IntendedDifferences::ItemRows RowsOf(const Key &key);
    void Note(const Key &key);

    mutable std::mutex m_mutex;
    CAdoConnectionPtr m_connection;
    std::map<Key, IntendedDifferences::ItemRows> m_noted;
    std::vector<std::string> m_setAside;
};
