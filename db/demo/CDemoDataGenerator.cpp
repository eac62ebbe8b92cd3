#include "db/demo/CDemoDataGenerator.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Durations (ordu, tvdu, acdu, adur, trtm) are stored in the ERP's duration unit, which its
// parameter data names: hours, written to six decimals as the board writes them back, which
// keep the second: 50 min is 0.833333 h, 1 h 15 min 30 s is 1.258333 h.
std::string Hours(int seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", seconds / 3600.0);
    return text;
}

// A span of minutes and seconds, in seconds.
constexpr int Minutes(int minutes, int seconds = 0)
{
    return minutes * 60 + seconds;
}

// How long a piece of work lasts, in seconds: quarter hours, odd minutes and odd seconds
// beside whole and half hours (50 min, 1 h 15 min 30 s, 2 h 05 min, ...), so that a change
// that rounds a span to whole minutes, tenths or quarters of an hour, or a duration to two
// decimals of an hour, shows. The activities of a service order draw one of these each, the
// order's work is theirs together; a planned activity draws one of the first eleven.
const std::vector<int> WorkSeconds = {Minutes(50),      Minutes(60),      Minutes(75, 30),  Minutes(125),
                                      Minutes(150),     Minutes(200, 45), Minutes(240),     Minutes(285, 15),
                                      Minutes(335),     Minutes(360),     Minutes(395, 30), Minutes(405),
                                      Minutes(440, 20), Minutes(465),     Minutes(480)};

using B = CSqlInsertBatch;

const std::vector<std::string> FirstNames = {
    "Anna", "Ben", "Clara", "David", "Eva", "Felix", "Greta", "Hannes", "Ida", "Jonas", "Karla", "Lukas",
    "Mia", "Noah", "Olga", "Paul", "Rosa", "Simon", "Tara", "Uwe", "Vera", "Wim", "Yara", "Zoe",
    "Jos\xC3\xA9", "Ren\xC3\xA9", "S\xC3\xB8ren", "\xC3\x85sa", "Bj\xC3\xB6rn", "Ma\xC3\xAF" "a"};
const std::vector<std::string> LastNames = {
    "Adams", "Becker", "Carter", "Dijkstra", "Evans", "Fischer", "Garcia", "Hansen", "Ivanova", "Jansen",
    "Keller", "Lopez", "Meyer", "Novak", "O'Brien", "Peters", "Quinn", "Richter", "Schmidt", "Taylor",
    "Urban", "Vogel", "Walker", "Young", "Zimmermann", "M\xC3\xBCller", "Kov\xC3\xA1\xC4\x8D", "Ol\xC3\xA1h"};
const std::vector<std::string> Cities = {
    "Amsterdam", "Berlin", "Cologne", "Dortmund", "Eindhoven", "Frankfurt", "Ghent", "Hamburg", "Innsbruck",
    "Leipzig", "Lyon", "Munich", "Nantes", "Oslo", "Porto", "Rotterdam", "Stuttgart", "Utrecht", "Vienna",
    "Z\xC3\xBCrich", "Malm\xC3\xB6", "Li\xC3\xA8ge"};
const std::vector<std::string> Streets = {
    "Main Street", "Station Road", "Harbour Way", "Mill Lane", "Church Street", "Park Avenue",
    "Industrial Estate", "Canal Side", "Market Square", "Bridge Street", "Hauptstra\xC3\x9F" "e", "Rue du Port"};
const std::vector<std::string> Customers = {
    "Acme Foods", "Brightline Logistics", "Cobalt Pharma", "Delta Breweries", "Evergreen Hospital",
    "Fjord Shipping", "Granite Works", "Harbor Cold Store", "Ironside Steel", "Juniper Dairy",
    "Kestrel Airport", "Lumen Printing", "Meridian Mall", "Northwind Textiles", "Orchid Hotels",
    "Pioneer Plastics", "Quarry Stone", "Riverside School", "Summit Data Centre", "Tidewater Paper"};
const std::vector<std::string> Equipment = {
    "Chiller", "Boiler", "Air handling unit", "Compressor", "Lift", "Conveyor", "Generator", "Pump set",
    "Cold room", "Sprinkler system", "UPS", "Heat pump"};
const std::vector<std::string> Skills = {"ELEC", "MECH", "HVAC", "PLMB", "NETW", "SAFE", "HYDR", "PNEU",
                                         "CTRL", "WELD", "REFR", "LIFT"};
const std::vector<std::string> SkillNames = {
    "Electrical", "Mechanical", "Heating and ventilation", "Plumbing", "Networks", "Safety inspection",
    "Hydraulics", "Pneumatics", "Control systems", "Welding", "Refrigeration", "Lifts and escalators"};
const std::vector<std::string> ServiceTypes = {"INS", "REP", "MNT", "INP", "UPG"};
const std::vector<std::string> ActivityTexts = {
    "Replace filter", "Inspect wiring", "Check refrigerant", "Calibrate sensors", "Replace bearing",
    "Pressure test", "Update firmware", "Clean heat exchanger", "Safety check", "Repair leak",
    "Install spare part", "Commissioning"};
// Order status, its share in percent.
const std::vector<std::pair<int, int>> OrderStatuses = {{5, 22}, {10, 26}, {15, 22}, {20, 14}, {23, 5}, {25, 6}, {35, 5}};

// Colours of the demo settings (Windows colour values 0x00BBGGRR) for the priority time
// scales (by threshold in hours: the sooner, the redder) and for the service types, so
// that the colour procedures Priority and Service Type show on the demo what they show
// at a real site.
const std::vector<std::pair<double, int>> PriorityColours = {
    {4, 0x0000FF}, {8, 0x0080FF}, {24, 0x00E0E0}, {48, 0x80FF80}, {120, 0x00A000}};
const std::vector<int> ServiceTypeColours = {0xFF8000, 0x4040FF, 0x00A0A0, 0xC080FF, 0x808000};

// A colour map as the settings store it: each entry 0x01, key, 0x02, colour in decimal,
// and one closing 0x01.
std::string ColourMapLiteral(const std::vector<std::pair<std::string, int>> &entries)
{
    std::string map;
    for (const auto &[key, colour] : entries)
        map += "\x01" + key + "\x02" + std::to_string(colour);
    map += "\x01";
    return CSqlInsertBatch::Text(map);
}

std::string Code(const char *prefix, int number, int width)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%s%0*d", prefix, width, number);
    return text;
}

} // namespace

DemoSize DemoSize::Demo()
{
    DemoSize size;
    size.centers = 3;
    size.engineers = 40;
    size.configurations = 80;
    size.orders = 400;
    size.activities = 1200;
    size.plannedActivities = 150;
    return size;
}

DemoSize DemoSize::Large()
{
    DemoSize size;
    size.centers = 14;
    size.engineers = 700;
    size.configurations = 900;
    size.orders = 4000;
    size.activities = 12000;
    size.plannedActivities = 1500;
    return size;
}

DemoSize DemoSize::LargeWithEngineers(int engineers)
{
    DemoSize size = Large();
    const auto scaled = [&](int count) {
        return std::max(1, static_cast<int>((static_cast<long long>(count) * engineers + size.engineers / 2) / size.engineers));
    };
    size.centers = scaled(size.centers);
    size.configurations = scaled(size.configurations);
    size.orders = scaled(size.orders);
    size.activities = scaled(size.activities);
    size.plannedActivities = scaled(size.plannedActivities);
    size.engineers = std::max(1, engineers);
    return size;
}

bool DemoSize::FromName(const std::string &name, DemoSize &size)
{
    if (name == "demo")
        size = Demo();
    else if (name == "large")
        size = Large();
    else
        return false;
    return true;
}

long DemoCounts::Of(const std::string &table) const
{
    for (const auto &[name, count] : tables) {
        if (name == table)
            return count;
    }
    return 0;
}

CDemoDataGenerator::CDemoDataGenerator(DemoSize size, std::uint32_t seed, int year, int month, int day)
    : m_size(size)
    , m_random(seed)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    m_today = static_cast<long long>(timegm(&parts));
}

int CDemoDataGenerator::Uniform(int low, int high)
{
    // Plain modulo of the engine's output: the same numbers with every standard library.
    const std::uint32_t span = static_cast<std::uint32_t>(high - low + 1);
    return low + static_cast<int>(m_random() % span);
}

bool CDemoDataGenerator::Chance(int percent)
{
    return Uniform(1, 100) <= percent;
}

std::string CDemoDataGenerator::PersonName()
{
    const std::string &first = Pick(FirstNames);
    return first + " " + Pick(LastNames);
}

std::string CDemoDataGenerator::NewAddress(const std::string &name, const std::string &city)
{
    const std::string code = Code("AD", ++m_addressCount, 7);
    char zip[16];
    std::snprintf(zip, sizeof(zip), "%05d", Uniform(10000, 99999));
    m_addresses->Add({B::Text(code), B::Text(name.substr(0, 35)), B::Text(Pick(Streets)),
                      B::Text(std::to_string(Uniform(1, 240))), B::Text(city), B::Text(zip), B::Text("EU")});
    return code;
}

DemoCounts CDemoDataGenerator::Generate(CAdoConnection &connection)
{
    DemoCounts counts;
    connection.BeginTrans();
    try {
        m_addresses = std::make_unique<CSqlInsertBatch>(connection, "tccom130", "cadr,nama,namc,hono,name,pstc,ccty");
        WriteReferenceData(connection, counts);
        WriteEngineers(connection, counts);
        WriteCalendars(connection, counts);
        WriteInstalledBase(connection, counts);
        WriteOrders(connection, counts);
        WritePlannedActivities(connection, counts);
        WriteSettings(connection, counts);
        m_addresses->Flush();
        counts.tables.emplace_back("tccom130", m_addresses->RowCount());
        m_addresses.reset();
    } catch (...) {
        m_addresses.reset();
        connection.RollbackTrans();
        throw;
    }
    connection.CommitTrans();
    return counts;
}

void CDemoDataGenerator::WriteReferenceData(CAdoConnection &connection, DemoCounts &counts)
{
    connection.Execute("INSERT INTO tsparameters (comp, nama, cntr, ccur) VALUES (100, N'Plandora Field Service', N'EU', N'EUR')");

    CSqlInsertBatch types(connection, "tsmdm030", "cstp,dsca,dscb,cwoc,bill,pric");
    const std::vector<std::string> typeNames = {"Installation", "Repair", "Maintenance", "Inspection", "Upgrade"};
    for (std::size_t i = 0; i < ServiceTypes.size(); ++i)
        types.Add({B::Text(ServiceTypes[i]), B::Text(typeNames[i]), B::Text(typeNames[i] + " on site"), B::Text(""),
                   B::Flag(i != 3), B::Flag(i == 1)});
    types.Flush();
    counts.tables.emplace_back("tsmdm030", types.RowCount());

    CSqlInsertBatch scales(connection, "tsclm024", "sltt,dsca,clor");
    const std::vector<std::string> scaleTexts = {"Within 4 hours", "Same day", "Next day", "Two days", "This week"};
    for (std::size_t i = 0; i < PriorityColours.size(); ++i)
        scales.Add({B::Real(PriorityColours[i].first), B::Text(scaleTexts[i]), B::Int(PriorityColours[i].second)});
    scales.Flush();
    counts.tables.emplace_back("tsclm024", scales.RowCount());

    CSqlInsertBatch responses(connection, "tsclm020", "crtc,dsca,cuni,rstm,rptm,rctm");
    responses.Add({B::Text("R1"), B::Text("Emergency"), B::Text("hours"), B::Real(2), B::Real(4), B::Real(8)});
    responses.Add({B::Text("R2"), B::Text("Priority"), B::Text("hours"), B::Real(4), B::Real(8), B::Real(24)});
    responses.Add({B::Text("R3"), B::Text("Standard"), B::Text("hours"), B::Real(8), B::Real(24), B::Real(72)});
    responses.Add({B::Text("R4"), B::Text("Planned"), B::Text("hours"), B::Real(24), B::Real(72), B::Real(240)});
    responses.Flush();
    counts.tables.emplace_back("tsclm020", responses.RowCount());

    CSqlInsertBatch skills(connection, "tsmdm130", "skll,dsca,sklg");
    for (std::size_t i = 0; i < Skills.size(); ++i)
        skills.Add({B::Text(Skills[i]), B::Text(SkillNames[i]), B::Text(i < 6 ? "GEN" : "SPC")});
    skills.Flush();
    counts.tables.emplace_back("tsmdm130", skills.RowCount());

    CSqlInsertBatch availability(connection, "tcccp001", "ract,dsca,avai");
    availability.Add({B::Text("WORK"), B::Text("Working time"), B::Flag(true)});
    availability.Add({B::Text("OVTM"), B::Text("Overtime"), B::Flag(true)});
    availability.Add({B::Text("STBY"), B::Text("Standby"), B::Flag(true)});
    availability.Add({B::Text("TRAI"), B::Text("Training"), B::Flag(false)});
    availability.Add({B::Text("HOLI"), B::Text("Holiday"), B::Flag(false)});
    availability.Add({B::Text("SICK"), B::Text("Sick leave"), B::Flag(false)});
    availability.Add({B::Text("UNUS"), B::Text("Not used in any calendar"), B::Flag(false)});
    availability.Flush();
    counts.tables.emplace_back("tcccp001", availability.RowCount());

    CSqlInsertBatch centers(connection, "tsmdm100", "cwoc,dsca,wctp,cmwc,ccal,cadr");
    CSqlInsertBatch areas(connection, "tsmdm105", "csar,dsca,artp,cmsa,cwoc");
    for (int c = 0; c < m_size.centers; ++c) {
        Center center;
        center.code = Code("SC", c + 1, 2);
        center.city = Cities[static_cast<std::size_t>(c) % Cities.size()];
        center.name = "Service centre " + center.city;
        center.calendar = "CAL" + center.code;
        const std::string address = NewAddress(center.name, center.city);
        centers.Add({B::Text(center.code), B::Text(center.name), B::Int(c == 0 ? 1 : 2),
                     B::Text(c == 0 ? "" : m_centers.empty() ? "" : m_centers.front().code), B::Text(center.calendar),
                     B::Text(address)});
        const int areaCount = Uniform(2, 4);
        for (int a = 0; a < areaCount; ++a) {
            const std::string area = std::string(1, static_cast<char>('A' + c % 26)) + std::to_string(a + 1) + (c >= 26 ? "X" : "");
            center.areas.push_back(area);
            areas.Add({B::Text(area), B::Text(center.city + " area " + std::to_string(a + 1)), B::Int(a == 0 ? 1 : 2),
                       B::Text(a == 0 ? "" : center.areas.front()), B::Text(center.code)});
        }
        m_centers.push_back(center);
    }
    centers.Flush();
    areas.Flush();
    counts.tables.emplace_back("tsmdm100", centers.RowCount());
    counts.tables.emplace_back("tsmdm105", areas.RowCount());
}

void CDemoDataGenerator::WriteEngineers(CAdoConnection &connection, DemoCounts &counts)
{
    CSqlInsertBatch engineers(connection, "tsmdm140", "emno,dsca,cwoc,csar,tele,mail,rate,cpos,ccal,cadr");
    CSqlInsertBatch skills(connection, "tsmdm135", "emno,skll,levl");
    for (int e = 0; e < m_size.engineers; ++e) {
        Engineer engineer;
        engineer.emno = Code("E", e + 1, 5);
        engineer.name = PersonName();
        const int centerIndex = e % m_size.centers;
        Center &center = m_centers[static_cast<std::size_t>(centerIndex)];
        engineer.center = center.code;
        engineer.area = Pick(center.areas);
        // Most engineers keep a calendar of their own; the others follow their centre's.
        engineer.calendar = Chance(85) ? "CAL" + engineer.emno : "";
        const int skillCount = Chance(8) ? 0 : Uniform(1, 3);
        while (static_cast<int>(engineer.skills.size()) < skillCount) {
            const std::string &skill = Pick(Skills);
            if (std::find(engineer.skills.begin(), engineer.skills.end(), skill) == engineer.skills.end())
                engineer.skills.push_back(skill);
        }
        std::string mail = engineer.emno + "@plandora.example";
        std::transform(mail.begin(), mail.end(), mail.begin(), [](char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); });
        engineers.Add({B::Text(engineer.emno), B::Text(engineer.name), B::Text(engineer.center), B::Text(engineer.area),
                       B::Text("+31 20 555 " + std::to_string(1000 + e)), B::Text(mail), B::Real(Uniform(45, 95)),
                       B::Text(Chance(30) ? "SENIOR" : "TECH"), B::Text(engineer.calendar), B::Text("")});
        for (std::size_t s = 0; s < engineer.skills.size(); ++s)
            skills.Add({B::Text(engineer.emno), B::Text(engineer.skills[s]), B::Int(Uniform(1, 5))});
        center.engineers.push_back(e);
        m_engineers.push_back(engineer);
    }
    engineers.Flush();
    skills.Flush();
    counts.tables.emplace_back("tsmdm140", engineers.RowCount());
    counts.tables.emplace_back("tsmdm135", skills.RowCount());
}

void CDemoDataGenerator::WriteCalendars(CAdoConnection &connection, DemoCounts &counts)
{
    CSqlInsertBatch lines(connection, "tcccp030", "ccal,ract,ustm,uftm,ahrs,stdt,endt");
    auto addLine = [&](const std::string &calendar, const char *type, long long start, long long finish) {
        const std::string from = B::Stamp(start), to = B::Stamp(finish);
        lines.Add({B::Text(calendar), B::Text(type), from, to, B::Real(static_cast<double>(finish - start) / 3600.0), from, to});
    };
    std::vector<std::string> calendars;
    for (const Center &center : m_centers)
        calendars.push_back(center.calendar);
    for (const Engineer &engineer : m_engineers) {
        if (!engineer.calendar.empty())
            calendars.push_back(engineer.calendar);
    }
    std::tm parts{};
    for (const std::string &calendar : calendars) {
        const bool centerCalendar = calendar.size() == 7; // "CAL" + centre code
        int holidayLeft = 0;
        for (int offset = -m_size.calendarDaysBefore; offset <= m_size.calendarDaysAfter; ++offset) {
            const std::time_t time = static_cast<std::time_t>(Day(offset));
            gmtime_r(&time, &parts);
            const bool weekend = parts.tm_wday == 0 || parts.tm_wday == 6;
            if (!centerCalendar && holidayLeft == 0 && !weekend && Chance(2))
                holidayLeft = Uniform(1, 5);
            if (holidayLeft > 0) {
                if (!weekend)
                    addLine(calendar, "HOLI", Day(offset) + 8 * 3600, Day(offset) + 17 * 3600);
                --holidayLeft;
                continue;
            }
            if (weekend) {
                if (!centerCalendar && parts.tm_wday == 6 && Chance(10))
                    addLine(calendar, "STBY", Day(offset) + 9 * 3600, Day(offset) + 13 * 3600);
                continue;
            }
            if (!centerCalendar && Chance(3)) {
                addLine(calendar, "TRAI", Day(offset) + 9 * 3600, Day(offset) + 16 * 3600);
                continue;
            }
            const int startHour = centerCalendar ? 8 : Uniform(7, 9);
            addLine(calendar, "WORK", Day(offset) + startHour * 3600, Day(offset) + (startHour + 9) * 3600);
            if (!centerCalendar && Chance(6))
                addLine(calendar, "OVTM", Day(offset) + (startHour + 9) * 3600, Day(offset) + (startHour + 11) * 3600);
        }
    }
    lines.Flush();
    counts.tables.emplace_back("tcccp030", lines.RowCount());
}

void CDemoDataGenerator::WriteInstalledBase(CAdoConnection &connection, DemoCounts &counts)
{
    CSqlInsertBatch configurations(connection, "tscfg220",
                                   "ccfg,dsca,ctyp,cust,csco,cwoc,csar,stat,teca,tecb,cstp,tecr,ityp,cadr,inst,ofbp");
    CSqlInsertBatch objects(connection, "tscfg200", "ccfg,crob,oseq,dsca,item,serl,stat,inst,emno,cagr,cdel,locn");
    for (int c = 0; c < m_size.configurations; ++c) {
        Configuration configuration;
        configuration.ccfg = Code("CF", c + 1, 6);
        configuration.customer = Pick(Customers);
        const Center &center = m_centers[static_cast<std::size_t>(c % m_size.centers)];
        configuration.center = center.code;
        configuration.area = Pick(center.areas);
        const std::string city = Chance(70) ? center.city : Pick(Cities);
        configuration.name = configuration.customer + " " + city + " site";
        configuration.address = NewAddress(configuration.customer, city);
        auto engineerOf = [&]() -> std::string {
            if (center.engineers.empty() || Chance(25))
                return "";
            return m_engineers[static_cast<std::size_t>(Pick(center.engineers))].emno;
        };
        const std::string teca = engineerOf(), tecb = engineerOf(), tecr = engineerOf();
        configurations.Add({B::Text(configuration.ccfg), B::Text(configuration.name), B::Text("SITE"),
                            B::Text(Code("BP", c % 200 + 1, 6)), B::Text(Chance(60) ? Code("SCO", c + 1, 6) : ""),
                            B::Text(configuration.center), B::Text(configuration.area), B::Int(1), B::Text(teca),
                            B::Text(tecb), B::Text(Pick(ServiceTypes)), B::Text(tecr), B::Int(1),
                            B::Text(configuration.address), B::Stamp(Day(-Uniform(200, 2000))),
                            B::Text(Code("BP", c % 200 + 1, 6))});
        const int objectCount = Uniform(2, 6);
        for (int o = 0; o < objectCount; ++o) {
            ObjectRow object;
            const std::string &kind = Pick(Equipment);
            object.crob = kind + " " + Code("SN", Uniform(10000, 99999), 5);
            object.oseq = 1;
            object.engineer = engineerOf();
            const std::string delivery = Chance(30) ? NewAddress(configuration.customer + " " + kind, city) : "";
            objects.Add({B::Text(configuration.ccfg), B::Text(object.crob), B::Int(object.oseq),
                         B::Text(kind + " " + std::to_string(o + 1)), B::Text(kind), B::Text(object.crob.substr(kind.size() + 1)),
                         B::Int(1), B::Stamp(Day(-Uniform(100, 1500))), B::Text(object.engineer),
                         B::Text(Pick(ServiceTypes)), B::Text(delivery), B::Text("Building " + std::to_string(Uniform(1, 9)))});
            configuration.objects.push_back(object);
        }
        m_configurations.push_back(configuration);
    }
    configurations.Flush();
    objects.Flush();
    counts.tables.emplace_back("tscfg220", configurations.RowCount());
    counts.tables.emplace_back("tscfg200", objects.RowCount());
}

void CDemoDataGenerator::WriteOrders(CAdoConnection &connection, DemoCounts &counts)
{
    CSqlInsertBatch orders(connection, "tssoc200",
                           "orno,ccfg,lcad,cprj,ordt,osta,cwoc,csar,emno,blyn,ityn,crit,ordu,tvdu,pstm,pftm,estm,lftm,"
                           "otim,appo,rsrp,tstm,astm,aftm,ofbp,csco,csqu,ccll,cstp,crtc,stbp,emer,ract,stna");
    CSqlInsertBatch activities(connection, "tssoc210",
                               "orno,acln,crac,dsca,cstp,cwoc,cagr,ccfg,crob,oseq,csar,ccll,crtc,prpr,cupr,obpr,cprl,cstn,"
                               "asta,skla,sklb,sklc,emno,acdu,appo,pstm,pftm,estm,lftm,astm,aftm");
    CSqlInsertBatch lines(connection, "tssoc206", "orno,asln,acln,emno,dltm,actm,rjtm,pstm,pftm,astm,aftm,jctm,ltct");
    auto stampOrNull = [](bool set, long long value) { return set ? B::Stamp(value) : B::Null(); };

    int activitiesLeft = m_size.activities;
    for (int o = 0; o < m_size.orders; ++o) {
        const Configuration &configuration = m_configurations[static_cast<std::size_t>(Uniform(0, m_size.configurations - 1))];
        const Center *center = nullptr;
        for (const Center &candidate : m_centers) {
            if (candidate.code == configuration.center)
                center = &candidate;
        }
        int roll = Uniform(1, 100), status = 5;
        for (const auto &[code, share] : OrderStatuses) {
            status = code;
            if ((roll -= share) <= 0)
                break;
        }
        // Spread the activities so that the total comes out exactly.
        const int ordersLeft = m_size.orders - o;
        int activityCount = ordersLeft == 1 ? activitiesLeft
                                            : std::clamp(activitiesLeft / ordersLeft + Uniform(-2, 2), 1, 6);
        activityCount = std::max(1, std::min(activityCount, activitiesLeft - (ordersLeft - 1)));
        activitiesLeft -= activityCount;

        const bool assigned = status != 5 && status != 35 && !center->engineers.empty();
        const bool unplanned = status == 5 && Chance(60);
        const bool interrupted = (status == 10 || status == 15) && Chance(6);
        int dayOffset = 0;
        switch (status) {
        case 5: dayOffset = Uniform(-2, 20); break;
        case 10: dayOffset = Uniform(0, 20); break;
        case 15: dayOffset = Uniform(-1, 5); break;
        case 20: dayOffset = Uniform(-10, -1); break;
        default: dayOffset = Uniform(-14, -3); break;
        }
        const long long start = Day(dayOffset) + Uniform(7, 14) * 3600LL + Uniform(0, 3) * 900LL;
        const std::string orno = Code("SO", o + 1, 7);
        const std::vector<int> &pool = center->engineers;
        const Engineer *lead = assigned ? &m_engineers[static_cast<std::size_t>(Pick(pool))] : nullptr;

        int orderSeconds = 0;
        long long cursor = start;
        int asln = 0;
        for (int a = 0; a < activityCount; ++a) {
            const int acln = (a + 1) * 10;
            const ObjectRow &object = Pick(configuration.objects);
            const int seconds = WorkSeconds[static_cast<std::size_t>(Uniform(0, 14))];
            orderSeconds += seconds;
            const long long activityStart = cursor;
            const long long activityFinish = cursor + seconds;
            cursor = activityFinish + 1800;
            int activityStatus = status;
            if (status == 15 && a > 0 && Chance(30))
                activityStatus = 10;
            const bool started = activityStatus >= 20 && activityStatus != 35;
            const bool planned = !unplanned;
            const Engineer *engineer = lead;
            if (assigned && Chance(30))
                engineer = &m_engineers[static_cast<std::size_t>(Pick(pool))];
            std::vector<std::string> skills = engineer ? engineer->skills : std::vector<std::string>{Pick(Skills)};
            skills.resize(3);
            activities.Add({B::Text(orno), B::Int(acln), B::Text(Code("ACT", Uniform(1, 40), 3)), B::Text(Pick(ActivityTexts)),
                            B::Text(Pick(ServiceTypes)), B::Text(configuration.center), B::Text(Pick(ServiceTypes)),
                            B::Text(configuration.ccfg), B::Text(object.crob), B::Int(object.oseq), B::Text(configuration.area),
                            B::Text(Chance(40) ? Code("CL", o + 1, 7) : ""), B::Text(Chance(20) ? "R1" : "R3"),
                            B::Int(Uniform(1, 5)), B::Int(Uniform(1, 5)), B::Int(Uniform(1, 5)), B::Text(""), B::Text(""),
                            B::Int(activityStatus), B::Text(skills[0]), B::Text(skills[1]), B::Text(skills[2]),
                            B::Text(engineer ? engineer->emno : ""), Hours(seconds), B::Flag(Chance(10)),
                            stampOrNull(planned, activityStart), stampOrNull(planned, activityFinish),
                            B::Stamp(Day(dayOffset - Uniform(0, 3))), B::Stamp(Day(dayOffset + Uniform(2, 10)) + 17 * 3600),
                            stampOrNull(started, activityStart + 600), stampOrNull(started, activityFinish - 600)});
            if (!assigned || engineer == nullptr)
                continue;
            // One assignment line per engineer on the activity; some activities get a second engineer.
            std::vector<const Engineer *> crew = {engineer};
            if (pool.size() > 1 && Chance(15)) {
                const Engineer *second = &m_engineers[static_cast<std::size_t>(Pick(pool))];
                if (second != engineer)
                    crew.push_back(second);
            }
            for (const Engineer *member : crew) {
                ++asln;
                const bool downloaded = activityStatus >= 15 && activityStatus != 35;
                const bool accepted = downloaded && (activityStatus >= 20 || Chance(60));
                const bool rejected = downloaded && !accepted && Chance(30);
                const bool jobsheet = activityStatus >= 20;
                const long long downloadTime = activityStart - Uniform(2, 48) * 3600LL;
                lines.Add({B::Text(orno), B::Int(asln), B::Int(acln), B::Text(member->emno),
                           stampOrNull(downloaded, downloadTime), stampOrNull(accepted, downloadTime + 1800),
                           stampOrNull(rejected, downloadTime + 2400), stampOrNull(planned, activityStart),
                           stampOrNull(planned, activityFinish), stampOrNull(started, activityStart + 600),
                           stampOrNull(started, activityFinish - 600), stampOrNull(jobsheet, activityFinish + 1200),
                           stampOrNull(jobsheet, activityFinish + 1500)});
            }
        }
        const bool planned = !unplanned;
        const bool started = status >= 20 && status != 35;
        const Configuration &site = configuration;
        orders.Add({B::Text(orno), B::Text(site.ccfg), B::Text(site.address), B::Text(Chance(20) ? Code("PRJ", o % 50 + 1, 4) : ""),
                    B::Stamp(Day(dayOffset - Uniform(1, 30))), B::Int(status), B::Text(site.center), B::Text(site.area),
                    B::Text(lead && !interrupted ? lead->emno : ""), B::Flag(Chance(4)), B::Flag(interrupted),
                    B::Text(interrupted ? "PARTS" : ""), Hours(orderSeconds), Hours(Minutes(Uniform(0, 6) * 15)),
                    stampOrNull(planned, start), stampOrNull(planned, cursor - 1800),
                    B::Stamp(Day(dayOffset - Uniform(0, 3))), B::Stamp(Day(dayOffset + Uniform(2, 10)) + 17 * 3600),
                    B::Flag(Chance(5)), B::Flag(Chance(12)), B::Flag(Chance(10)), stampOrNull(started, start - 1800),
                    stampOrNull(started, start + 600), stampOrNull(started, cursor - 2400), B::Text(Code("BP", o % 200 + 1, 6)),
                    B::Text(Chance(50) ? Code("SCO", o % 300 + 1, 6) : ""), B::Text(""), B::Text(""), B::Text(Pick(ServiceTypes)),
                    B::Text(Chance(15) ? "R1" : "R3"), B::Text(Code("BP", o % 200 + 1, 6)), B::Flag(Chance(8)),
                    stampOrNull(status >= 15 && status != 35, start - 3600 * 4), B::Text(site.customer)});
    }
    orders.Flush();
    activities.Flush();
    lines.Flush();
    counts.tables.emplace_back("tssoc200", orders.RowCount());
    counts.tables.emplace_back("tssoc210", activities.RowCount());
    counts.tables.emplace_back("tssoc206", lines.RowCount());

    // The synchronisation server's bookkeeping: one row per table it writes (the board asks
    // for the orders, activities, assignment lines and calendars), nothing in use, a full run
    // finished yesterday.
    CSqlInsertBatch tables(connection, "tstables", "tablename,in_use");
    for (const char *name : {"tssoc200", "tssoc206", "tssoc210", "tsspc200", "tcccp030"})
        tables.Add({B::Text(name), B::Int(0)});
    tables.Flush();
    CSqlInsertBatch syncs(connection, "tsfullsyncs", "tablename,starttime,finishtime");
    for (const char *name : {"tssoc200", "tssoc210", "tssoc206"})
        syncs.Add({B::Text(name), B::Stamp(Day(-1) + 2 * 3600), B::Stamp(Day(-1) + 2 * 3600 + 1200)});
    syncs.Flush();
}

void CDemoDataGenerator::WritePlannedActivities(CAdoConnection &connection, DemoCounts &counts)
{
    CSqlInsertBatch plans(connection, "tsspc200",
                          "ccfg,crac,aseq,dsca,cpln,cagr,cstp,cwoc,csar,crob,oseq,esct,psct,pfct,lfct,intv,iuni,adur,trtm,"
                          "skla,sklb,sklc,emno,appo,stat,orno,acln");
    for (int p = 0; p < m_size.plannedActivities; ++p) {
        const Configuration &configuration = m_configurations[static_cast<std::size_t>(p % m_size.configurations)];
        const ObjectRow &object = Pick(configuration.objects);
        const int dayOffset = Uniform(-5, 40);
        const long long start = Day(dayOffset) + Uniform(8, 14) * 3600LL;
        const int seconds = WorkSeconds[static_cast<std::size_t>(Uniform(0, 10))];
        const int roll = Uniform(1, 100);
        const int status = roll <= 55 ? 5 : roll <= 85 ? 10 : 15;
        // Final planned activities were transferred to a service order.
        const bool transferred = status == 15;
        const int order = Uniform(1, m_size.orders);
        plans.Add({B::Text(configuration.ccfg), B::Text(Code("PM", p % 30 + 1, 3)), B::Int(p + 1),
                   B::Text("Periodic " + Pick(ActivityTexts)), B::Text(Code("PL", p % 20 + 1, 4)), B::Text(Pick(ServiceTypes)),
                   B::Text("MNT"), B::Text(configuration.center), B::Text(configuration.area), B::Text(object.crob),
                   B::Int(object.oseq), B::Stamp(Day(dayOffset - 7)), B::Stamp(start),
                   B::Stamp(start + seconds), B::Stamp(Day(dayOffset + 14) + 17 * 3600),
                   B::Int(Pick(std::vector<int>{1, 3, 6, 12})), B::Int(3), Hours(seconds), Hours(Minutes(Uniform(0, 4) * 15)),
                   B::Text(Pick(Skills)), B::Text(""), B::Text(""), B::Text(object.engineer), B::Flag(Chance(10)),
                   B::Int(status), B::Text(transferred ? Code("SO", order, 7) : ""), B::Int(transferred ? 10 : 0)});
    }
    plans.Flush();
    counts.tables.emplace_back("tsspc200", plans.RowCount());
}

void CDemoDataGenerator::WriteSettings(CAdoConnection &connection, DemoCounts &counts)
{
    const std::string code = B::Text("DEMO");
    std::string sql = "INSERT INTO tslmt001 (seco,dsca,vers,pbst,pbet,tost,toet,uset,vidt,vitt,scse,sase,skse,dspr,aurf,"
                      "rein,obdc,abdc,grid,plmd,rlst,rlen) VALUES (" + code + ",N'Demo dispatcher',1," + B::Stamp(Day(-7)) + ","
                      + B::Stamp(Day(21)) + ",{t '07:00:00'},{t '18:00:00'},1,0,2,N' ',N' ',N' ',1,0,5,'1','1',3,1,7,21)";
    connection.Execute(sql.c_str());
    sql = "INSERT INTO tslmt002 (seco,vfro,vplo,vrlo,vcmo,vcoo,vcao,vclo,dsuo,dsua,flyn,flin,ftna,fonr,fonc,bcna,cfro,cplo,"
          "crlo,ccmo,ccoo,ccao,cclo,sybl,syem,syap,syaa,orpo,acpo,avse,cavb,fint,tobe,tobc,tabe,tabo,tpbc,tpbo,catm,cdtm,"
          "cctm,cjtm,crtm,alsk,cvma,vmaf,cvmi,vmif,cvmt,cvmc,cvst) VALUES (" + code + ",1,1,1,1,0,0,0,'1','1',1,5,60,30,30,"
          + std::to_string(0x808080) + "," + std::to_string(0xC08000) + "," + std::to_string(0x86BFF9) + ","
          + std::to_string(0x3FA63C) + "," + std::to_string(0x726758) + "," + std::to_string(0x800040) + ","
          + std::to_string(0x80FFFF) + "," + std::to_string(0x008080) + ",1,2,3,4,"
          "'0001020304050607080910111213141516171819202122232425262728293031323334353637',"
          "'000102030405060708091011121314151617181920212223242526272829303132333435363738',"
          "N' ',N' ',15,'00','00','00','00','00','00'," + std::to_string(0x57A7B5) + "," + std::to_string(0x008000) + ","
          + std::to_string(0x008080) + "," + std::to_string(0x800040) + "," + std::to_string(0x726758)
          // The custom timescale: a day in twelve columns of two hours.
          + ",0,4,4,5,2,12,2," + B::Stamp(Day(0)) + ")";
    connection.Execute(sql.c_str());
    std::vector<std::pair<std::string, int>> priorityEntries;
    for (const auto &[hours, colour] : PriorityColours) {
        char key[32];
        std::snprintf(key, sizeof(key), "%.2f", static_cast<double>(static_cast<float>(hours)));
        priorityEntries.emplace_back(key, colour);
    }
    std::vector<std::pair<std::string, int>> serviceTypeEntries;
    for (std::size_t i = 0; i < ServiceTypes.size(); ++i)
        serviceTypeEntries.emplace_back(ServiceTypes[i], ServiceTypeColours[i]);
    sql = "INSERT INTO tslmt003 (seco,cfse,vfrp,vrlp,vfip,vtrp,vcmp,crla,cfrp,crlp,cflp,ctrp,ccmp,cpts,csrp,bcrs,bcrv,bctv,"
          "bcsa,prsh,zefpath, zefEngineMachine, vxpa) VALUES (" + code + ",N'" + m_configurations.front().ccfg + "',1,1,1,1,1,0,"
          + std::to_string(0xC08000) + "," + std::to_string(0x57A7B5) + "," + std::to_string(0x008000) + ","
          + std::to_string(0x008000) + "," + std::to_string(0x008000) + "," + ColourMapLiteral(priorityEntries) + ","
          + ColourMapLiteral(serviceTypeEntries) + "," + std::to_string(0xC0C0C0) + ","
          + std::to_string(0xC0C0C0) + "," + std::to_string(0xC0C0C0) + "," + std::to_string(0xC0C0C0) + ",10,N' ',N' ',N' ')";
    connection.Execute(sql.c_str());
    counts.tables.emplace_back("tslmt001", 1);

    // Saved filters of the order queue: emergencies, and the orders of the first centre.
    connection.Execute(("INSERT INTO Filters (seco,tviw,fltr) VALUES (" + code + ",1,N'Emergencies')").c_str());
    connection.Execute(("INSERT INTO Filters (seco,tviw,fltr) VALUES (" + code + ",1,N'" + m_centers.front().code + " orders')").c_str());
    CAdoRecordsetPtr ids = connection.Execute("SELECT cflt FROM Filters ORDER BY cflt");
    const int emergencies = ids->GetInt(0);
    ids->MoveNext();
    const int firstCenter = ids->GetInt(0);
    connection.Execute(("INSERT INTO FilterConditions (cflt,seqn,cfld,oper,valu) VALUES (" + std::to_string(emergencies)
                        + ",1,16,0,N'Yes')").c_str());
    connection.Execute(("INSERT INTO FilterConditions (cflt,seqn,cfld,oper,valu) VALUES (" + std::to_string(firstCenter)
                        + ",1,10,0,N'" + m_centers.front().code + "')").c_str());
    counts.tables.emplace_back("Filters", 2);
}
