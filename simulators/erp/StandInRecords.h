#pragma once

// The record texts the ERP functions answer with: the values of one record
// in a fixed order, separated by the byte 0x01 (lists: 0x01 between records
// and 0x02 between fields). Empty values keep their place, flags are 1 (yes)
// and 2 (no), dates are local time values (0 for none), numbers use ".".

#include "simulators/erp/StandInDatabase.h"

#include <optional>
#include <string>

class StandInRecords
{
public:
    explicit StandInRecords(StandInDatabase &database) : m_database(database) {}

    std::optional<StandInRow> Order(const std::string &orno);
    std::optional<StandInRow> Activity(const std::string &orno, long acln);
    std::optional<StandInRow> Line(const std::string &orno, long asln);
    std::optional<StandInRow> Plan(const std::string &ccfg, const std::string &crac, long aseq);

    // Nothing when the record is unknown or one of its values holds a separator byte.
    std::optional<std::string> OrderText(const std::string &orno);
    // asln 0 leaves the assignment fields empty.
    std::optional<std::string> ActivityText(const std::string &orno, long acln, long asln);
    std::optional<std::string> PlanText(const std::string &ccfg, const std::string &crac, long aseq);

    std::optional<std::string> ActivitiesList(const std::string &orno);
    std::optional<std::string> AssignmentsList(const std::string &orno);
    std::optional<std::string> EngineersList(const std::string &orno);

    static std::string Flag(bool value) { return value ? "1" : "2"; }
    static std::string Number(double value);

private:
    StandInDatabase &m_database;
};
