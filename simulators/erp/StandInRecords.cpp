#include "simulators/erp/StandInRecords.h"

#include <initializer_list>

namespace {

constexpr char FieldSeparator = '\x01';
constexpr char ListFieldSeparator = '\x02';

class TextBuilder
{
public:
    explicit TextBuilder(char separator) : m_separator(separator) {}

    TextBuilder &Add(const std::string &value)
    {
        if (value.find_first_of("\x01\x02") != std::string::npos)
            m_valid = false;
        if (m_count++ > 0)
            m_text += m_separator;
        m_text += value;
        return *this;
    }
    TextBuilder &Whole(long value) { return Add(std::to_string(value)); }
    // One record of a list, whose fields are separated by the other byte.
    TextBuilder &AddRecord(const TextBuilder &record)
    {
        m_valid = m_valid && record.IsValid();
        if (m_count++ > 0)
            m_text += m_separator;
        m_text += record.Text();
        return *this;
    }
    bool IsValid() const { return m_valid; }
    const std::string &Text() const { return m_text; }

private:
    char m_separator;
    std::string m_text;
    int m_count = 0;
    bool m_valid = true;
};

std::optional<std::string> Finish(const TextBuilder &builder)
{
    if (!builder.IsValid())
        return std::nullopt;
    return builder.Text();
}

std::string Time(const StandInRow &row, const std::string &column)
{
    return std::to_string(row.Time(column));
}

} // namespace

std::string StandInRecords::Number(double value)
{
    return StandInDatabase::Number(value);
}

std::optional<StandInRow> StandInRecords::Order(const std::string &orno)
{
    return m_database.QueryOne("SELECT * FROM tssoc200 WHERE orno = " + StandInDatabase::Text(orno));
}

std::optional<StandInRow> StandInRecords::Activity(const std::string &orno, long acln)
{
    return m_database.QueryOne("SELECT * FROM tssoc210 WHERE orno = " + StandInDatabase::Text(orno)
                               + " AND acln = " + std::to_string(acln));
}

std::optional<StandInRow> StandInRecords::Line(const std::string &orno, long asln)
{
    return m_database.QueryOne("SELECT * FROM tssoc206 WHERE orno = " + StandInDatabase::Text(orno)
                               + " AND asln = " + std::to_string(asln));
}

std::optional<StandInRow> StandInRecords::Plan(const std::string &ccfg, const std::string &crac, long aseq)
{
    return m_database.QueryOne("SELECT * FROM tsspc200 WHERE ccfg = " + StandInDatabase::Text(ccfg)
                               + " AND crac = " + StandInDatabase::Text(crac) + " AND aseq = " + std::to_string(aseq));
}

std::optional<std::string> StandInRecords::OrderText(const std::string &orno)
{
    const auto order = Order(orno);
    if (!order)
        return std::nullopt;
    const StandInRow &o = *order;
    TextBuilder text(FieldSeparator);
    text.Add(o.Text("ccfg")).Whole(o.Long("osta")).Add(o.Text("cwoc")).Add(o.Text("csar")).Add(o.Text("emno"));
    text.Add(Flag(o.Flag("blyn"))).Add(Flag(o.Flag("ityn"))).Add(Flag(o.Flag("emer")));
    text.Add(Number(o.Double("ordu"))).Add(Number(o.Double("tvdu")));
    text.Add(Time(o, "pstm")).Add(Time(o, "pftm")).Add(Time(o, "estm")).Add(Time(o, "lftm"));
    text.Add(Flag(o.Flag("otim"))).Add(Flag(o.Flag("appo"))).Add(Flag(o.Flag("rsrp")));
    text.Add(Time(o, "ract")).Add(Time(o, "tstm")).Add(Time(o, "astm")).Add(Time(o, "aftm")).Add(o.Text("crit"));
    return Finish(text);
}

std::optional<std::string> StandInRecords::ActivityText(const std::string &orno, long acln, long asln)
{
    const auto activity = Activity(orno, acln);
    const auto order = Order(orno);
    if (!activity || !order)
        return std::nullopt;
    std::optional<StandInRow> line;
    if (asln > 0) {
        line = Line(orno, asln);
        if (!line || line->Long("acln") != acln)
            return std::nullopt;
    }
    const StandInRow &a = *activity;
    const auto object = m_database.QueryOne("SELECT emno, dsca FROM tscfg200 WHERE ccfg = " + StandInDatabase::Text(a.Text("ccfg"))
                                            + " AND crob = " + StandInDatabase::Text(a.Text("crob"))
                                            + " AND oseq = " + std::to_string(a.Long("oseq")));
    const auto configuration = m_database.QueryOne("SELECT dsca, teca, tecb, tecr FROM tscfg220 WHERE ccfg = "
                                                   + StandInDatabase::Text(a.Text("ccfg")));
    std::string preferred = object ? object->Text("emno") : std::string();
    for (const char *column : {"teca", "tecb", "tecr"}) {
        if (preferred.empty() && configuration)
            preferred = configuration->Text(column);
    }

    TextBuilder text(FieldSeparator);
    text.Add(orno).Whole(acln).Whole(a.Long("asta")).Add(a.Text("dsca")).Add(a.Text("crac")).Add(a.Text("cstp"));
    text.Add(a.Text("cagr")).Add(a.Text("ccfg")).Add(a.Text("crob")).Whole(a.Long("oseq")).Add(a.Text("ccll"));
    text.Add(a.Text("crtc")).Whole(a.Long("prpr")).Whole(a.Long("cupr")).Whole(a.Long("obpr")).Add(a.Text("cprl"));
    text.Add(a.Text("cstn")).Add(a.Text("skla")).Add(a.Text("sklb")).Add(a.Text("sklc"));
    text.Add(Number(a.Double("acdu"))).Add(Flag(a.Flag("appo")));
    for (const char *column : {"pstm", "pftm", "estm", "lftm", "astm", "aftm"})
        text.Add(Time(a, column));
    if (line) {
        const StandInRow &l = *line;
        text.Whole(asln).Add(l.Text("emno"));
        for (const char *column : {"dltm", "actm", "rjtm", "pstm", "pftm", "astm", "aftm", "jctm", "ltct"})
            text.Add(Time(l, column));
    } else {
        text.Add("0").Add("");
        for (int i = 0; i < 9; ++i)
            text.Add("0");
    }
    text.Add(preferred).Add(order->Text("ccfg")).Add(object ? object->Text("dsca") : std::string());
    text.Add(configuration ? configuration->Text("dsca") : std::string());
    return Finish(text);
}

std::optional<std::string> StandInRecords::PlanText(const std::string &ccfg, const std::string &crac, long aseq)
{
    const auto plan = Plan(ccfg, crac, aseq);
    if (!plan)
        return std::nullopt;
    const StandInRow &p = *plan;
    std::string activityStatus;
    if (!p.Text("orno").empty()) {
        const auto linked = Activity(p.Text("orno"), p.Long("acln"));
        if (linked)
            activityStatus = std::to_string(linked->Long("asta"));
    }
    TextBuilder text(FieldSeparator);
    text.Add(ccfg).Add(crac).Whole(aseq).Add(p.Text("dsca")).Add(p.Text("cagr")).Add(p.Text("cstp"));
    text.Add(p.Text("cwoc")).Add(p.Text("crob")).Whole(p.Long("oseq"));
    text.Add(Time(p, "esct")).Add(Time(p, "psct")).Add(Time(p, "pfct")).Add(Time(p, "lfct"));
    text.Add(Number(p.Double("adur"))).Add(p.Text("skla")).Add(p.Text("sklb")).Add(p.Text("sklc"));
    text.Add(Flag(p.Flag("appo"))).Whole(p.Long("stat")).Add(p.Text("orno")).Whole(p.Long("acln")).Add(activityStatus);
    return Finish(text);
}

std::optional<std::string> StandInRecords::ActivitiesList(const std::string &orno)
{
    TextBuilder list(FieldSeparator);
    for (const StandInRow &a : m_database.Query("SELECT * FROM tssoc210 WHERE orno = " + StandInDatabase::Text(orno)
                                                + " ORDER BY acln")) {
        TextBuilder record(ListFieldSeparator);
        record.Whole(a.Long("acln")).Add(Time(a, "estm")).Add(Time(a, "pstm")).Add(Time(a, "pftm"));
        record.Add(Time(a, "lftm")).Whole(a.Long("asta")).Add(Flag(a.Flag("appo")));
        list.AddRecord(record);
    }
    return Finish(list);
}

std::optional<std::string> StandInRecords::AssignmentsList(const std::string &orno)
{
    TextBuilder list(FieldSeparator);
    for (const StandInRow &l : m_database.Query("SELECT * FROM tssoc206 WHERE orno = " + StandInDatabase::Text(orno)
                                                + " ORDER BY asln")) {
        TextBuilder record(ListFieldSeparator);
        record.Whole(l.Long("asln")).Whole(l.Long("acln")).Add(l.Text("emno"));
        for (const char *column : {"dltm", "actm", "rjtm", "pstm", "pftm", "astm", "aftm", "jctm", "ltct"})
            record.Add(Time(l, column));
        list.AddRecord(record);
    }
    return Finish(list);
}

std::optional<std::string> StandInRecords::EngineersList(const std::string &orno)
{
    TextBuilder list(FieldSeparator);
    for (const StandInRow &l : m_database.Query("SELECT orno, asln, emno, acln FROM tssoc206 WHERE orno = "
                                                + StandInDatabase::Text(orno) + " ORDER BY asln")) {
        TextBuilder record(ListFieldSeparator);
        record.Add(orno).Whole(l.Long("asln")).Add(l.Text("emno")).Whole(l.Long("acln"));
        list.AddRecord(record);
    }
    return Finish(list);
}
