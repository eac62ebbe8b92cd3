// Completion of service activities read without their joins (Oracle): the engineer's
// assignment line, the order, configuration and object with their names and addresses.

#include "db/planning/CDataAccess.h"

#include "db/planning/PlanningSql.h"
#include "model/CAddress.h"
#include "model/CServiceActivity.h"
#include "model/ValueConversions.h"

using namespace PlanningSql;

namespace {

constexpr const char *GetRemainingActyFieldsLog = " GetRemainingActyFields: ";

void CopyAddress(const CAddress &address, CAddressBlock &block)
{
    block.nama = address.nama;
    block.namc = address.namc;
    block.hono = address.hono;
    block.name = address.name;
    block.pstc = address.pstc;
}

} // namespace

int CDataAccess::GetRemainingActyFields(CServiceActivity *activity, int mode)
{
    if (mode != 1 && mode != 2)
        return 1;
    CServiceActivity &a = *activity;

    auto query = [&](const CString &sql) { return OpenQuery(sql); };
    auto firstValue = [&](const CString &sql) {
        CAdoRecordsetPtr rows = query(sql);
        return rows->IsEOF() ? CString() : TextOrEmpty(*rows, 0);
    };
    auto addressInto = [&](const CString &code, CAddressBlock &block) {
        CAddress address;
        if (!code.IsEmpty())
            CachedAddress(code, address);
        CopyAddress(address, block);
    };
    const CString objectKey = " tscfg200.ccfg = " + NationalLiteral(a.ccfg) + " AND tscfg200.crob = "
        + NationalLiteral(a.crob) + " AND ";

    return Guarded(GetRemainingActyFieldsLog, [&] {
        if (mode == 1) {
            const CString lineKey =
                "SELECT tssoc206.asln FROM tssoc206 WHERE tssoc206.orno = " + NationalLiteral(a.orno) + " AND ";
            if (a.asln == 0) {
                CAdoRecordsetPtr rows = query(lineKey + "tssoc206.acln = " + IntToString(a.acln)
                                              + " AND tssoc206.emno = " + NationalLiteral(a.emno));
                if (!rows->IsEOF() && !rows->IsNull(0))
                    a.asln = StringToInt(rows->GetText(0));
            }
            CAdoRecordsetPtr line = query("SELECT tssoc206.* FROM tssoc206 WHERE tssoc206.orno = "
                                          + NationalLiteral(a.orno) + " AND " + "tssoc206.asln = "
                                          + IntToString(a.asln));
            if (!line->IsEOF()) {
                a.emno = TextOrEmpty(*line, 3);
                COleDateTime *dates[] = {&a.dltm, &a.actm, &a.rjtm, &a.pstm, &a.pftm,
                                         &a.astm, &a.aftm, &a.jctm, &a.ltct};
                for (int i = 0; i < 9; ++i)
                    *dates[i] = DateOrNull(*line, 4 + i);
            }
        }

        {
            CAdoRecordsetPtr order = query(CString("SELECT tssoc200.blyn, tssoc200.emer, tssoc200.lcad, tssoc200.stna, "
                                                   "tssoc200.ccfg FROM ")
                                           + "tssoc200 WHERE tssoc200.orno = " + NationalLiteral(a.orno));
            if (!order->IsEOF()) {
                a.blyn = static_cast<unsigned char>(order->IsNull(0) ? 0 : order->GetInt(0));
                a.emer = static_cast<unsigned char>(order->IsNull(1) ? 0 : order->GetInt(1));
                a.lcad = TextOrEmpty(*order, 2);
                a.stna = TextOrEmpty(*order, 3);
                a.orderConfiguration = TextOrEmpty(*order, 4);
            }
        }
        addressInto(a.lcad, a.locationAddress);

        CString teca, tecb, tecr;
        {
            CAdoRecordsetPtr codes = query("SELECT tscfg220.teca, tscfg220.tecb, tscfg220.tecr FROM tscfg220 WHERE "
                                           "tscfg220.ccfg = "
                                           + NationalLiteral(a.orderConfiguration));
            if (!codes->IsEOF()) {
                teca = TextOrEmpty(*codes, 0).TrimRight();
                tecb = TextOrEmpty(*codes, 1).TrimRight();
                tecr = TextOrEmpty(*codes, 2).TrimRight();
            }
        }
        auto engineerName = [&](const CString &code) {
            return code.IsEmpty() ? CString()
                                  : firstValue("SELECT tsmdm140.dsca FROM tsmdm140 WHERE tsmdm140.emno = "
                                               + NationalLiteral(code));
        };
        a.tecaName = engineerName(teca);
        a.tecbName = engineerName(tecb);
        a.tecrName = engineerName(tecr);

        a.objectEngineerName = firstValue(ObjectEngineerNameSql(a.ccfg, a.crob, a.oseq));
        a.preferredEngineer = FirstNonEmpty(a.objectEngineerName, a.tecaName, a.tecbName, a.tecrName);

        {
            CAdoRecordsetPtr object = query("SELECT tscfg200.dsca, tscfg200.cdel FROM tscfg200 WHERE" + objectKey
                                            + "tscfg200.oseq = " + IntToString(a.oseq));
            a.objectDescription = object->IsEOF() ? CString() : TextOrEmpty(*object, 0);
            a.cdel = object->IsEOF() ? CString() : TextOrEmpty(*object, 1).TrimRight();
        }
        addressInto(a.cdel, a.objectAddress);

        CString configurationAddressCode;
        {
            CAdoRecordsetPtr configuration = query("SELECT tscfg220.dsca, tscfg220.cadr FROM tscfg220 WHERE "
                                                   "tscfg220.ccfg = "
                                                   + NationalLiteral(a.orderConfiguration));
            a.configurationDescription = configuration->IsEOF() ? CString() : TextOrEmpty(*configuration, 0);
            if (!configuration->IsEOF())
                configurationAddressCode = TextOrEmpty(*configuration, 1).TrimRight();
        }
        addressInto(configurationAddressCode, a.configurationAddress);

        a.shownAddress = a.objectAddress;
        if (a.shownAddress.IsEmpty())
            a.shownAddress = a.configurationAddress;
        if (a.shownAddress.IsEmpty())
            a.shownAddress = a.locationAddress;
    });
}
