#include "db/core/CDataAccessCore.h"

#include "db/core/TextLimits.h"
#include "model/CUserSettings.h"
#include "model/ValueConversions.h"

#include <functional>
#include <vector>

namespace {

// How a settings column is written.
// Key: the code, quote-doubled. Text: quote-doubled, an empty value written as one blank,
// trailing blanks cut by Update. Digits: indexes, column numbers and masks, written as they
// stand. CodeList and ColourMap: texts whose over-long values are cut to a whole entry.
enum class Kind { Key, Text, Digits, CodeList, ColourMap, Int, Flag, Date, Time, Timestamp };

struct Column
{
    const char *name;
    Kind kind;
    int limit = 0; // characters, for the texts
    CString CUserSettings::*text = nullptr;
    int CUserSettings::*number = nullptr;
    unsigned char CUserSettings::*flag = nullptr;
    COleDateTime CUserSettings::*date = nullptr;
};

Column TextColumn(const char *name, Kind kind, int limit, CString CUserSettings::*field)
{
    Column column{name, kind, limit};
    column.text = field;
    return column;
}

Column IntColumn(const char *name, int CUserSettings::*field)
{
    Column column{name, Kind::Int};
    column.number = field;
    return column;
}

Column FlagColumn(const char *name, unsigned char CUserSettings::*field)
{
    Column column{name, Kind::Flag};
    column.flag = field;
    return column;
}

Column DateColumn(const char *name, Kind kind, COleDateTime CUserSettings::*field)
{
    Column column{name, kind};
    column.date = field;
    return column;
}

using S = CUserSettings;

// The columns of each table in their order in the table.
const std::vector<Column> &Table001()
{
    static const std::vector<Column> columns = {
        TextColumn("seco", Kind::Key, 10, &S::seco),
        TextColumn("dsca", Kind::Text, 30, &S::dsca),
        IntColumn("vers", &S::vers),
        DateColumn("pbst", Kind::Date, &S::pbst),
        DateColumn("pbet", Kind::Date, &S::pbet),
        DateColumn("tost", Kind::Time, &S::tost),
        DateColumn("toet", Kind::Time, &S::toet),
        FlagColumn("uset", &S::uset),
        IntColumn("vidt", &S::vidt),
        IntColumn("vitt", &S::vitt),
        TextColumn("scse", Kind::CodeList, 1200, &S::scse),
        TextColumn("sase", Kind::CodeList, 1200, &S::sase),
        TextColumn("skse", Kind::CodeList, 1200, &S::skse),
        IntColumn("dspr", &S::dspr),
        FlagColumn("aurf", &S::aurf),
        IntColumn("rein", &S::rein),
        TextColumn("obdc", Kind::Digits, 3, &S::obdc),
        TextColumn("abdc", Kind::Digits, 3, &S::abdc),
        IntColumn("grid", &S::grid),
        IntColumn("plmd", &S::plmd),
        IntColumn("rlst", &S::rlst),
        IntColumn("rlen", &S::rlen),
    };
    return columns;
}

const std::vector<Column> &Table002()
{
    static const std::vector<Column> columns = {
        TextColumn("seco", Kind::Key, 10, &S::seco),
        FlagColumn("vfro", &S::vfro),
        FlagColumn("vplo", &S::vplo),
        FlagColumn("vrlo", &S::vrlo),
        FlagColumn("vcmo", &S::vcmo),
        FlagColumn("vcoo", &S::vcoo),
        FlagColumn("vcao", &S::vcao),
        FlagColumn("vclo", &S::vclo),
        TextColumn("dsuo", Kind::Digits, 3, &S::dsuo),
        TextColumn("dsua", Kind::Digits, 3, &S::dsua),
        FlagColumn("flyn", &S::flyn),
        IntColumn("flin", &S::flin),
        IntColumn("ftna", &S::ftna),
        IntColumn("fonr", &S::fonr),
        IntColumn("fonc", &S::fonc),
        IntColumn("bcna", &S::bcna),
        IntColumn("cfro", &S::cfro),
        IntColumn("cplo", &S::cplo),
        IntColumn("crlo", &S::crlo),
        IntColumn("ccmo", &S::ccmo),
        IntColumn("ccoo", &S::ccoo),
        IntColumn("ccao", &S::ccao),
        IntColumn("cclo", &S::cclo),
        IntColumn("sybl", &S::sybl),
        IntColumn("syem", &S::syem),
        IntColumn("syap", &S::syap),
        IntColumn("syaa", &S::syaa),
        TextColumn("orpo", Kind::Digits, 76, &S::orpo),
        TextColumn("acpo", Kind::Digits, 78, &S::acpo),
        TextColumn("avse", Kind::CodeList, 1200, &S::avse),
        TextColumn("cavb", Kind::ColourMap, 1200, &S::cavb),
        IntColumn("fint", &S::fint),
        TextColumn("tobe", Kind::Digits, 72, &S::tobe),
        TextColumn("tobc", Kind::Digits, 72, &S::tobc),
        TextColumn("tabe", Kind::Digits, 74, &S::tabe),
        TextColumn("tabo", Kind::Digits, 74, &S::tabo),
        TextColumn("tpbc", Kind::Digits, 44, &S::tpbc),
        TextColumn("tpbo", Kind::Digits, 44, &S::tpbo),
        IntColumn("catm", &S::catm),
        IntColumn("cdtm", &S::cdtm),
        IntColumn("cctm", &S::cctm),
        IntColumn("cjtm", &S::cjtm),
        IntColumn("crtm", &S::crtm),
        FlagColumn("alsk", &S::alsk),
        IntColumn("cvma", &S::cvma),
        IntColumn("vmaf", &S::vmaf),
        IntColumn("cvmi", &S::cvmi),
        IntColumn("vmif", &S::vmif),
        IntColumn("cvmt", &S::cvmt),
        IntColumn("cvmc", &S::cvmc),
        DateColumn("cvst", Kind::Timestamp, &S::cvst),
    };
    return columns;
}

const std::vector<Column> &Table003()
{
    static const std::vector<Column> columns = {
        TextColumn("seco", Kind::Key, 10, &S::seco),
        TextColumn("cfse", Kind::Text, 8, &S::cfse),
        FlagColumn("vfrp", &S::vfrp),
        FlagColumn("vrlp", &S::vrlp),
        FlagColumn("vfip", &S::vfip),
        FlagColumn("vtrp", &S::vtrp),
        FlagColumn("vcmp", &S::vcmp),
        IntColumn("crla", &S::crla),
        IntColumn("cfrp", &S::cfrp),
        IntColumn("crlp", &S::crlp),
        IntColumn("cflp", &S::cflp),
        IntColumn("ctrp", &S::ctrp),
        IntColumn("ccmp", &S::ccmp),
        TextColumn("cpts", Kind::ColourMap, 1200, &S::cpts),
        TextColumn("csrp", Kind::ColourMap, 1200, &S::csrp),
        IntColumn("bcrs", &S::bcrs),
        IntColumn("bcrv", &S::bcrv),
        IntColumn("bctv", &S::bctv),
        IntColumn("bcsa", &S::bcsa),
        IntColumn("prsh", &S::prsh),
        TextColumn("zefpath", Kind::Text, 254, &S::zefpath),
        TextColumn("zefEngineMachine", Kind::Text, 254, &S::zefEngineMachine),
        TextColumn("vxpa", Kind::Text, 199, &S::vxpa),
    };
    return columns;
}

const std::vector<Column> &TableColumns(int table)
{
    switch (table) {
    case 1:
        return Table001();
    case 2:
        return Table002();
    default:
        return Table003();
    }
}

// The columns of a table in the order in which Update assigns them: in tslmt002 the flash
// lead time of interrupts comes right after the other lead times.
std::vector<Column> UpdateOrder(int table)
{
    std::vector<Column> columns;
    for (const Column &column : TableColumns(table)) {
        if (column.kind == Kind::Key || (table == 2 && CString(column.name) == "fint"))
            continue;
        columns.push_back(column);
        if (table == 2 && CString(column.name) == "fonc")
            columns.push_back(IntColumn("fint", &S::fint));
    }
    return columns;
}

// A text cut to its column's limit, whole entries for code lists and colour maps.
CString CutToColumn(const Column &column, const CString &text)
{
    if (column.kind == Kind::Key || TextLimits::CharacterCount(text) <= column.limit)
        return text;
    if (column.kind == Kind::CodeList)
        return TextLimits::CutCodeList(text, column.limit);
    if (column.kind == Kind::ColourMap)
        return TextLimits::CutColourMap(text, column.limit);
    return TextLimits::CutToCharacters(text, column.limit);
}

// Writes the values of the settings columns in the dialect's literal forms, as Insert or
// as Update writes them (their Oracle date forms differ).
struct ValueWriter
{
    const CString &sqlN;
    const CString &sqlTimestamp;
    const CString &sqlDate;
    const CString &sqlTime;
    const CString &sqlClose;
    const CString &timestampFormat;
    const CString &dateFormat;
    bool sqlServer;
    bool update;

    CString Literal(const CString &text) const { return sqlN + "'" + EscapeQuotes(text) + "'"; }

    CString Date(const COleDateTime &value) const
    {
        if (!value.IsValid())
            return "NULL";
        const CString text = value.Format(dateFormat);
        if (sqlServer)
            return sqlDate + " '" + text + "'" + sqlClose;
        return sqlTimestamp + " '" + text + "'" + (update ? ",'yyyy-mm-dd')" : ", 'yyyy-mm-dd')");
    }

    CString Time(const COleDateTime &value) const
    {
        if (!value.IsValid())
            return "NULL";
        const CString text = value.Format("%H:%M:%S");
        if (sqlServer)
            return sqlTime + " '" + text + "'" + sqlClose;
        return sqlTime + " '" + text + (update ? "','HH24:MI:SS')" : "', 'HH24:MI:SS')");
    }

    CString Timestamp(const COleDateTime &value) const
    {
        if (!value.IsValid())
            return "NULL";
        const CString text = value.Format(timestampFormat);
        if (sqlServer || !update)
            return sqlTimestamp + " '" + text + "'" + sqlClose;
        return sqlTimestamp + " '" + text + "'" + ",'yyyy-mm-dd HH24:MI:SS')";
    }
};

} // namespace

CString CDataAccessCore::LoadSettingCodeDetailsSql(const CString &code) const
{
    const CString key = NationalLiteral(code);
    return "SELECT tslmt001.*, tslmt002.*, tslmt003.* FROM tslmt001, tslmt002, tslmt003 WHERE tslmt001.seco = " + key
        + " AND tslmt002.seco = " + key + " AND tslmt003.seco = " + key;
}

CString CDataAccessCore::DeleteSettingsSql(int table, const CString &code) const
{
    const CString name = CString::Formatted("tslmt%03d", table);
    return "DELETE FROM " + name + " WHERE " + name + ".seco = " + NationalLiteral(code);
}

// One column's value as the writer's statement writes it; an over-long text is cut to its
// column and the cut handed to reportCut.
static CString ColumnValue(const ValueWriter &writer, const Column &column, const CUserSettings &settings,
                           const std::function<void(const CString &)> &reportCut)
{
    switch (column.kind) {
    case Kind::Int:
        return IntToString(settings.*column.number);
    case Kind::Flag:
        return BoolToString(settings.*column.flag);
    case Kind::Date:
        return writer.Date(settings.*column.date);
    case Kind::Time:
        return writer.Time(settings.*column.date);
    case Kind::Timestamp:
        return writer.Timestamp(settings.*column.date);
    case Kind::Key:
        return writer.Literal(settings.*column.text);
    case Kind::Digits:
    case Kind::Text:
    case Kind::CodeList:
    case Kind::ColourMap:
        break;
    }

    // An empty value is written as one blank; Update cuts trailing blanks from any other
    // value, so that a value of blanks only is written empty.
    CString text = settings.*column.text;
    const bool blankRule = column.kind != Kind::Digits;
    if (blankRule && text.IsEmpty())
        return writer.Literal(" ");
    if (blankRule && writer.update)
        text.TrimRight();
    const CString cut = CutToColumn(column, text);
    if (cut.GetLength() != text.GetLength()) {
        reportCut(CString::Formatted("%s cut from %d to %d characters", column.name, TextLimits::CharacterCount(text),
                                     TextLimits::CharacterCount(cut)));
        text = cut;
    }
    return writer.Literal(text);
}

namespace {

const char *const InsertHeads[] = {
    "INSERT INTO tslmt001 (seco,dsca,vers,pbst,pbet,tost,toet,uset,vidt,vitt"
    ",scse, sase, skse, dspr, aurf, rein, obdc, abdc, grid, plmd, rlst, rlen) VALUES (",
    "INSERT INTO tslmt002 (seco, vfro,vplo,vrlo,vcmo,vcoo,vcao,vclo,"
    "dsuo,dsua,flyn,flin,ftna,fonr,fonc,bcna,cfro,cplo,crlo,ccmo,ccoo,ccao,cclo,"
    "sybl,syem,syap,syaa,orpo,acpo,avse,cavb,fint,tobe,tobc,tabe,tabo,tpbc,tpbo,catm,cdtm,cctm,"
    "cjtm,crtm,alsk,cvma,vmaf,cvmi,vmif,cvmt,cvmc,cvst) VALUES (",
    "INSERT INTO tslmt003 (seco,cfse,vfrp,vrlp,vfip,vtrp,vcmp,crla,cfrp,crlp,cflp,ctrp,"
    "ccmp,cpts,csrp,bcrs,bcrv,bctv,bcsa,prsh,zefpath, zefEngineMachine, vxpa) VALUES (",
};

const char *const UpdateHeads[] = {"UPDATE  tslmt001 SET ", "UPDATE tslmt002 SET ", "UPDATE  tslmt003 SET "};

} // namespace

CString CDataAccessCore::InsertSettingsSql(int table, const CUserSettings &settings, const char *logName) const
{
    const ValueWriter writer{m_sqlN, m_sqlTimestamp, m_sqlDate, m_sqlTime, m_sqlClose,
                             m_sqlTimestampFormat, m_sqlDateFormat, IsSqlServer(), false};
    const auto reportCut = [&](const CString &message) { LogMessage(logName, message); };
    CString sql = InsertHeads[table - 1];
    bool first = true;
    for (const Column &column : TableColumns(table)) {
        if (!first)
            sql += ",";
        first = false;
        sql += ColumnValue(writer, column, settings, reportCut);
    }
    return sql + ")";
}

CString CDataAccessCore::UpdateSettingsSql(int table, const CUserSettings &settings, const char *logName) const
{
    const ValueWriter writer{m_sqlN, m_sqlTimestamp, m_sqlDate, m_sqlTime, m_sqlClose,
                             m_sqlTimestampFormat, m_sqlDateFormat, IsSqlServer(), true};
    const auto reportCut = [&](const CString &message) { LogMessage(logName, message); };
    CString sql = UpdateHeads[table - 1];
    bool first = true;
    for (const Column &column : UpdateOrder(table)) {
        if (!first)
            sql += ",";
        first = false;
        sql += " " + CString(column.name) + " = " + ColumnValue(writer, column, settings, reportCut);
    }
    return sql + " WHERE seco = " + NationalLiteral(settings.seco);
}

CString CDataAccessCore::UpdateToolTipFieldsSql(const CUserSettings &settings) const
{
    const ValueWriter writer{m_sqlN, m_sqlTimestamp, m_sqlDate, m_sqlTime, m_sqlClose,
                             m_sqlTimestampFormat, m_sqlDateFormat, IsSqlServer(), true};
    const auto reportCut = [&](const CString &message) { LogMessage(" Update: ", message); };
    CString sql = "UPDATE tslmt002 SET ";
    bool first = true;
    for (const Column &column : Table002()) {
        const CString name = column.name;
        if (name != "tobe" && name != "tobc" && name != "tabe" && name != "tabo" && name != "tpbc" && name != "tpbo")
            continue;
        if (!first)
            sql += ",";
        first = false;
        sql += " " + name + " = " + ColumnValue(writer, column, settings, reportCut);
    }
    return sql + " WHERE seco = " + NationalLiteral(settings.seco);
}
