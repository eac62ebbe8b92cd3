// Completion of service orders read without their joins (Oracle), the address cache,
// and single values of one order.

#include "db/planning/CDataAccess.h"

#include "db/planning/PlanningSql.h"
#include "model/CAddress.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/ValueConversions.h"

using namespace PlanningSql;

namespace {

constexpr const char *GetRemainingOrderFieldsLog = " GetRemainingOrderFields: ";
constexpr const char *GetAddressDetailsLog = " GetAddressDetails: ";
constexpr const char *GetPreferrredEngineerForOrderLog = " GetPreferrredEngineerForOrder: ";
constexpr const char *GetEngineerFromOrderLog = " GetEngineerFromOrder: ";
constexpr const char *GetInterruptionFromOrderLog = " GetInterruptionFromOrder: ";

} // namespace

void CDataAccess::CachedAddress(const CString &code, CAddress &address)
{
    address = CAddress();
    address.cadr = code;
    if (m_addressCache.FindAddress(address))
        return;
    CAddress read;
    if (GetAddressDetails(code, read)) {
        m_addressCache.AddAddress(read);
        address = read;
        return;
    }
    // A failed read is not remembered: the address shows empty this time only.
    address = CAddress();
    address.cadr = code;
}

int CDataAccess::GetAddressDetails(CString code, CAddress &address)
{
    if (code.IsEmpty())
        return 0;
    address.cadr = code;
    return Guarded(GetAddressDetailsLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery("SELECT tccom130.* FROM tccom130 WHERE tccom130.cadr = "
                                          + NationalLiteral(code));
        if (rows->IsEOF())
            return;
        address.nama = TextOrEmpty(*rows, 1);
        address.namc = TextOrEmpty(*rows, 2);
        address.hono = TextOrEmpty(*rows, 3);
        address.name = TextOrEmpty(*rows, 4);
        address.pstc = TextOrEmpty(*rows, 5);
    });
}

CString CDataAccess::FirstActivityObjectSql(const CString &orderNumber) const
{
    return "SELECT tssoc210.ccfg, tssoc210.crob, tssoc210.oseq FROM tssoc210 WHERE tssoc210.orno = "
        + NationalLiteral(orderNumber) + " AND tssoc210.acln = (SELECT MIN(acln) FROM tssoc210 WHERE "
        + "tssoc210.orno = " + NationalLiteral(orderNumber) + ")";
}

// The object sequence is a number: it goes into the statement as decimal text, never as
// the text a previous statement handed back.
CString CDataAccess::ObjectEngineerNameSql(const CString &ccfg, const CString &crob, int oseq) const
{
    return CString("SELECT tsmdm140.dsca FROM tsmdm140 WHERE tsmdm140.emno = (SELECT tscfg200.emno FROM ")
        + "tscfg200 WHERE tscfg200.ccfg = " + NationalLiteral(ccfg) + " AND tscfg200.crob = " + NationalLiteral(crob)
        + " AND tscfg200.oseq = " + IntToString(oseq) + ")";
}

int CDataAccess::GetRemainingOrderFields(CServiceOrder &order, int mode)
{
    if (mode != 1 && mode != 2)
        return 1;

    // The first value of a one-column query, empty without a row.
    auto firstValue = [&](const CString &sql) {
        CAdoRecordsetPtr rows = OpenQuery(sql);
        return rows->IsEOF() ? CString() : TextOrEmpty(*rows, 0);
    };
    auto engineerName = [&](const CString &code) {
        return code.IsEmpty() ? CString()
                              : firstValue("SELECT tsmdm140.dsca FROM tsmdm140 WHERE tsmdm140.emno = "
                                           + NationalLiteral(code));
    };

    return Guarded(GetRemainingOrderFieldsLog, [&] {
        bool withEngineers = true;
        if (mode == 1) {
            CAddress address;
            if (!order.lcad.IsEmpty())
                CachedAddress(order.lcad, address);
            order.nama = address.nama;
            order.namc = address.namc;
            order.hono = address.hono;
            order.name = address.name;
            order.pstc = address.pstc;

            if (order.ccfg.IsEmpty()) {
                order.configurationDescription.Empty();
                order.tecaName.Empty();
                order.tecbName.Empty();
                order.tecrName.Empty();
                withEngineers = false;
            } else {
                order.configurationDescription =
                    firstValue("SELECT tscfg220.dsca FROM tscfg220 WHERE tscfg220.ccfg = " + NationalLiteral(order.ccfg));
            }
        }

        if (withEngineers) {
            CString teca, tecb, tecr;
            CAdoRecordsetPtr rows = OpenQuery("SELECT tscfg220.teca, tscfg220.tecb, tscfg220.tecr FROM tscfg220 "
                                              "WHERE tscfg220.ccfg = "
                                              + NationalLiteral(order.ccfg));
            if (!rows->IsEOF()) {
                teca = TextOrEmpty(*rows, 0);
                tecb = TextOrEmpty(*rows, 1);
                tecr = TextOrEmpty(*rows, 2);
            }
            order.tecaName = engineerName(teca);
            order.tecbName = engineerName(tecb);
            order.tecrName = engineerName(tecr);
        }

        CAdoRecordsetPtr first = OpenQuery(FirstActivityObjectSql(order.orno));
        if (first->IsEOF()) {
            order.objectEngineerName.Empty();
        } else {
            const CString ccfg = TextOrEmpty(*first, 0);
            const CString crob = TextOrEmpty(*first, 1);
            const int oseq = StringToInt(TextOrEmpty(*first, 2));
            order.objectEngineerName = ccfg.IsEmpty() ? CString() : firstValue(ObjectEngineerNameSql(ccfg, crob, oseq));
        }
        order.preferredEngineer =
            FirstNonEmpty(order.objectEngineerName, order.tecaName, order.tecbName, order.tecrName);
    });
}

CString CDataAccess::GetPreferrredEngineerForOrderSql(const CString &orderNumber) const
{
    return CString("SELECT ISNULL(tsmdm140.dsca,''),ISNULL(x.dsca,''),ISNULL(y.dsca,''),ISNULL(z.dsca,'') ")
        + "FROM tssoc200 " + "LEFT OUTER JOIN tscfg220 ON tssoc200.ccfg = tscfg220.ccfg "
        + "LEFT OUTER JOIN tsmdm140 x ON tscfg220.teca = x.emno "
        + "LEFT OUTER JOIN tsmdm140 y ON tscfg220.tecb = y.emno "
        + "LEFT OUTER JOIN tsmdm140 z ON tscfg220.tecr = z.emno "
        + "LEFT OUTER JOIN tssoc210 ON (tssoc210.orno = tssoc200.orno AND tssoc210.acln = "
        + "(SELECT MIN(tssoc210.acln) FROM tssoc210 WHERE tssoc210.orno = tssoc200.orno)) "
        + "LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = "
        + "tscfg200.crob AND tssoc210.oseq = tscfg200.oseq) "
        + "LEFT OUTER JOIN tsmdm140 ON tscfg200.emno = tsmdm140.emno " + "WHERE tssoc200.orno = '"
        + EscapeQuotes(orderNumber) + "'";
}

namespace {

// The four names of a preferred-engineer row (object engineer, teca, tecb, tecr): the first
// that is not empty once trimmed, or empty text.
CString PreferredFromRow(const CAdoRecordset &row)
{
    CString name;
    for (int column = 0; column < 4; ++column) {
        name = TextOrEmpty(row, column);
        name.Trim();
        if (!name.IsEmpty())
            break;
    }
    return name;
}

} // namespace

int CDataAccess::GetPreferrredEngineerForOrder(CServiceOrder order, CString *engineer)
{
    if (!IsSqlServer()) {
        GetRemainingOrderFields(order, 2);
        *engineer = order.preferredEngineer;
        return 1;
    }
    return Guarded(GetPreferrredEngineerForOrderLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery(GetPreferrredEngineerForOrderSql(order.orno));
        if (!rows->IsEOF())
            *engineer = PreferredFromRow(*rows);
    });
}

int CDataAccess::GetEngineerFromOrder(CServiceActivity activity, CString *engineer)
{
    return Guarded(GetEngineerFromOrderLog, [&] {
        CAdoRecordsetPtr rows = OpenQuery(CString(" SELECT tsmdm140.dsca FROM tsmdm140, tssoc200")
                                          + " WHERE tssoc200.orno = " + NationalLiteral(activity.orno) + " "
                                          + "AND tssoc200.emno = tsmdm140.emno");
        if (!rows->IsEOF())
            *engineer = TextOrEmpty(*rows, 0);
    });
}

int CDataAccess::GetInterruptionFromOrder(CString orderNumber)
{
    int interrupted = 0;
    const int ok = Guarded(GetInterruptionFromOrderLog, [&] {
        CAdoRecordsetPtr rows =
            OpenQuery("SELECT tssoc200.ityn FROM tssoc200 where tssoc200.orno = " + NationalLiteral(orderNumber));
        if (!rows->IsEOF())
            interrupted = StringToInt(rows->GetText(0));
    });
    return ok ? interrupted : 0;
}

int CDataAccess::GetPreferredEngineerForActivity(CServiceActivity activity, CString *engineer)
{
    if (!IsSqlServer()) {
        GetRemainingActyFields(&activity, 2);
        *engineer = activity.preferredEngineer;
        return 1;
    }
    return Guarded(" GetPreferredEngineerForActivity: ", [&] {
        CAdoRecordsetPtr rows = OpenQuery(GetPreferredEngineerForActivitySql(activity));
        if (!rows->IsEOF())
            *engineer = PreferredFromRow(*rows);
    });
}

CString CDataAccess::GetPreferredEngineerForActivitySql(const CServiceActivity &activity) const
{
    return CString("SELECT ISNULL(tsmdm140.dsca,''),ISNULL(x.dsca,''),ISNULL(y.dsca,''), ISNULL(z.dsca,'') ")
        + "FROM tssoc210 LEFT OUTER JOIN tssoc200 ON tssoc210.orno = tssoc200.orno "
        + "LEFT OUTER JOIN tscfg220 ON tssoc200.ccfg = tscfg220.ccfg "
        + "LEFT OUTER JOIN tsmdm140 x ON tscfg220.teca = x.emno "
        + "LEFT OUTER JOIN tsmdm140 y ON tscfg220.tecb = y.emno "
        + "LEFT OUTER JOIN tsmdm140 z ON tscfg220.tecr = z.emno "
        + "LEFT OUTER JOIN tscfg200 ON (tssoc210.ccfg = tscfg200.ccfg AND tssoc210.crob = "
        + "tscfg200.crob AND tssoc210.oseq = tscfg200.oseq) "
        + "LEFT OUTER JOIN tsmdm140 ON tscfg200.emno = tsmdm140.emno " + "WHERE tssoc200.orno = '"
        + EscapeQuotes(activity.orno) + "'" + " AND tssoc210.acln = " + IntToString(activity.acln);
}
