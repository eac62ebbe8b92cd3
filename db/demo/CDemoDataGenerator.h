#pragma once

#include "db/demo/CSqlInsertBatch.h"
#include "platform/ado/CAdoConnection.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

// Sizes of a generated company.
struct DemoSize
{
    int centers = 0;
    int engineers = 0;
    int configurations = 0;
    int orders = 0;
    int activities = 0;      // about three per order
    int plannedActivities = 0;
    int calendarDaysBefore = 14;
    int calendarDaysAfter = 42;

    static DemoSize Demo();  // about 40 engineers, 400 orders
    static DemoSize Large(); // 700 engineers, 4,000 orders, 12,000 activities
    // The large company's shape for another number of engineers: centres, configurations,
    // orders, activities and planned activities in the same proportion to them.
    static DemoSize LargeWithEngineers(int engineers);
    // "demo" or "large"; false for anything else.
    static bool FromName(const std::string &name, DemoSize &size);
};

// Row counts written, per table.
struct DemoCounts
{
    std::vector<std::pair<std::string, long>> tables;
    long Of(const std::string &table) const;
};

// Writes a believable field-service company into an ERP database that has the schema
// and no rows: service centres and areas, skills, availability types, engineers with
// calendars around the given day, configurations and objects with addresses, service
// orders and activities with assignment lines in every status, planned activities, the
// user-settings code "DEMO" and a saved filter. The same seed and day give the same rows.
class CDemoDataGenerator
{
public:
    CDemoDataGenerator(DemoSize size, std::uint32_t seed, int year, int month, int day);

    // Writes everything in one transaction.
    DemoCounts Generate(CAdoConnection &connection);

private:
    struct Engineer
    {
        std::string emno, name, center, area, calendar;
        std::vector<std::string> skills;
    };
    struct Center
    {
        std::string code, name, calendar, city;
        std::vector<std::string> areas;
        std::vector<int> engineers; // indexes into m_engineers
    };
    struct ObjectRow
    {
        std::string crob;
        int oseq = 0;
        std::string engineer;
    };
    struct Configuration
    {
        std::string ccfg, name, customer, center, area, address;
        std::vector<ObjectRow> objects;
    };

    void WriteReferenceData(CAdoConnection &connection, DemoCounts &counts);
    void WriteEngineers(CAdoConnection &connection, DemoCounts &counts);
    void WriteCalendars(CAdoConnection &connection, DemoCounts &counts);
    void WriteInstalledBase(CAdoConnection &connection, DemoCounts &counts);
    void WriteOrders(CAdoConnection &connection, DemoCounts &counts);
    void WritePlannedActivities(CAdoConnection &connection, DemoCounts &counts);
    void WriteSettings(CAdoConnection &connection, DemoCounts &counts);

    int Uniform(int low, int high); // both ends included
    bool Chance(int percent);
    template<class T>
    const T &Pick(const std::vector<T> &items)
    {
        return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
    }
    std::string PersonName();
    std::string NewAddress(const std::string &name, const std::string &city);
    long long Day(int offset) const { return m_today + offset * 86400LL; }

    DemoSize m_size;
    std::mt19937 m_random;
    long long m_today = 0; // 00:00 of the given day, wall-clock seconds counted like UTC
    std::vector<Center> m_centers;
    std::vector<Engineer> m_engineers;
    std::vector<Configuration> m_configurations;
    std::unique_ptr<CSqlInsertBatch> m_addresses;
    int m_addressCount = 0;
};
