// The fixture company of the planning tests. Window edges are March 2024.
//
// Orders (status, centre/area, engineer, interrupted, planned start, address):
//   O1   5  C1/A1  -   no  -                    AD1  queue: no planned start
//   O2   10 C1/A1  E1  no  2024-03-31 10:00:00  AD1  last day after midnight; shares AD1
//   O3   15 C2/A2  E2  no  2024-03-01 00:00:00  NOADR (no such address): first day 00:00
//   O4   10 C1/A2  E1  yes 2024-03-15 09:00:00  AD2  interrupted
//   O5   20 C1/A1  E2  no  2024-04-01 00:00:00  AD1  first second after the window
//   O6   35 C1/A1  E1  no  2024-02-29 23:59:59  ''   last second before the window, no activity
//   O'7  10 C1/A1  E1  no  2024-03-31 23:59:59  AD2  last second of the window, quote in key
//   O8   5  C2/A1  -   no  2024-03-20 08:00:00  AD3  queue: no engineer, no assignment line
// Activities (order's configuration object, planned start) and assignment lines:
//   O1/10 CF1 OBJ1 1 no start; O1/20 CF1 OBJ1 2 03-10, line 1 of E3 without start
//   O2/10 CF1 OBJ1 1 03-31 10:00, lines 1 (E1) and 2 (E2)
//   O2/20 CF1 OBJ2 1 03-05, lines 3 and 4 both of E1 (starts 03-05 and 03-06)
//   O3/10 CF2 OBJ3 1 03-01 00:00, line 1 (E2); O4/10 CF1 OBJ1 1, line 1 (E1)
//   O5/10 CF1 OBJ1 1 04-01, line 1 (E2); O'7/10 CF1 OBJ1 2 03-31 23:59:59, line 1 (E1)
//   O8/10 CF2 OBJ3 1 03-20, no line
#include "PlanningTestSupport.h"

const char *const WideStreet = "丸の内丸の内丸の内丸の内丸の内丸の内丸の内丸の内丸の内丸の内";
const char *const WideLocation = "ＡＢＣＤＥＡＢＣＤＥＡＢＣＤＥＡＢＣＤＥＡＢＣＤＥＡＢＣＤＥＡＢＣＤＥ";

void LoadPlanningFixture(TestDatabase &db)
{
    const std::string wideAddress = std::string("INSERT INTO tccom130 (cadr, nama, namc, hono, name, pstc) VALUES "
                                                 "('AD2', '")
        + WideLocation + "', '" + WideStreet + "', '３', '東京', '100')";
    const char *rows[] = {
        "INSERT INTO tccom130 (cadr, nama, namc, hono, name, pstc) VALUES "
        "('AD1', 'Depot Mitte', 'Hauptstrasse', '12', 'Berlin', '10115')",
        "INSERT INTO tccom130 (cadr, nama, namc, hono, name, pstc) VALUES "
        "('AD3', 'Config Site', 'Ring', NULL, 'Bremen', '28195')",
        "INSERT INTO tccom130 (cadr, nama, namc, hono, name, pstc) VALUES "
        "('AD4', 'Pump House', 'Werkstr', '5', 'Hamburg', '20095')",
        "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E1', 'Anna Amsel', 'C1', 'A1')",
        "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E2', 'Bert Bauer', 'C1', 'A1')",
        "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E3', 'Ｃａｒｌ', 'C2', 'A2')",
        "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar) VALUES ('E4', 'Dora', 'C2', 'A2')",
        "INSERT INTO tscfg220 (ccfg, dsca, cwoc, csar, teca, tecb, tecr, cadr) VALUES "
        "('CF1', 'Kühlanlage Nord', 'C1', 'A1', '', 'E2', 'E3', 'AD3')",
        "INSERT INTO tscfg220 (ccfg, dsca, cwoc, csar, teca, tecb, tecr, cadr) VALUES "
        "('CF2', 'Ｆａｃｔｏｒｙ', 'C2', 'A2', NULL, NULL, NULL, NULL)",
        "INSERT INTO tscfg200 (ccfg, crob, oseq, dsca, emno, cdel) VALUES ('CF1', 'OBJ1', 1, 'Pump', 'E1', 'AD4')",
        "INSERT INTO tscfg200 (ccfg, crob, oseq, dsca, emno, cdel) VALUES ('CF1', 'OBJ1', 2, 'Pump 2', NULL, NULL)",
        "INSERT INTO tscfg200 (ccfg, crob, oseq, dsca, emno, cdel) VALUES ('CF1', 'OBJ2', 1, 'Valve', 'E9', '')",
        "INSERT INTO tscfg200 (ccfg, crob, oseq, dsca, emno, cdel) VALUES ('CF2', 'OBJ3', 1, 'Press', 'E4', NULL)",
    };
    for (const char *row : rows)
        db.Execute(row);
    db.Execute(wideAddress);

    struct Order {
        const char *orno, *ccfg, *lcad;
        int osta;
        const char *cwoc, *csar, *emno;
        int ityn;
        const char *pstm;
    };
    const Order orders[] = {
        {"O1", "CF1", "AD1", 5, "C1", "A1", "", 0, nullptr},
        {"O2", "CF1", "AD1", 10, "C1", "A1", "E1", 0, "2024-03-31 10:00:00"},
        {"O3", "CF2", "NOADR", 15, "C2", "A2", "E2", 0, "2024-03-01 00:00:00"},
        {"O4", "CF1", "AD2", 10, "C1", "A2", "E1", 1, "2024-03-15 09:00:00"},
        {"O5", "CF1", "AD1", 20, "C1", "A1", "E2", 0, "2024-04-01 00:00:00"},
        {"O6", "CF2", "", 35, "C1", "A1", "E1", 0, "2024-02-29 23:59:59"},
        {"O''7", "CF1", "AD2", 10, "C1", "A1", "E1", 0, "2024-03-31 23:59:59"},
        {"O8", "CF2", "AD3", 5, "C2", "A1", "", 0, "2024-03-20 08:00:00"},
    };
    for (const Order &o : orders) {
        const std::string pstm = o.pstm ? std::string("'") + o.pstm + "'" : "NULL";
        db.Execute(std::string("INSERT INTO tssoc200 (orno, ccfg, lcad, osta, cwoc, csar, emno, blyn, ityn, emer, "
                               "pstm, pftm, csco, csqu, stbp, stna, ordu) VALUES ('")
                   + o.orno + "', '" + o.ccfg + "', '" + o.lcad + "', " + std::to_string(o.osta) + ", '" + o.cwoc
                   + "', '" + o.csar + "', '" + o.emno + "', 1, " + std::to_string(o.ityn) + ", 0, " + pstm + ", "
                   + pstm + ", 'K1', 'Q1', 'B1', 'Station', 2.5)");
    }

    struct Activity {
        const char *orno;
        int acln, asta;
        const char *ccfg, *crob;
        int oseq;
        const char *pstm;
    };
    const Activity activities[] = {
        {"O1", 10, 5, "CF1", "OBJ1", 1, nullptr},
        {"O1", 20, 5, "CF1", "OBJ1", 2, "2024-03-10 08:00:00"},
        {"O2", 10, 10, "CF1", "OBJ1", 1, "2024-03-31 10:00:00"},
        {"O2", 20, 10, "CF1", "OBJ2", 1, "2024-03-05 08:00:00"},
        {"O3", 10, 15, "CF2", "OBJ3", 1, "2024-03-01 00:00:00"},
        {"O4", 10, 10, "CF1", "OBJ1", 1, "2024-03-15 09:00:00"},
        {"O5", 10, 20, "CF1", "OBJ1", 1, "2024-04-01 00:00:00"},
        {"O''7", 10, 10, "CF1", "OBJ1", 2, "2024-03-31 23:59:59"},
        {"O8", 10, 5, "CF2", "OBJ3", 1, "2024-03-20 08:00:00"},
    };
    for (const Activity &a : activities) {
        const std::string pstm = a.pstm ? std::string("'") + a.pstm + "'" : "NULL";
        db.Execute(std::string("INSERT INTO tssoc210 (orno, acln, asta, dsca, crac, ccfg, crob, oseq, skla, acdu, "
                               "appo, pstm, pftm) VALUES ('")
                   + a.orno + "', " + std::to_string(a.acln) + ", " + std::to_string(a.asta) + ", 'Prüfung "
                   + std::to_string(a.acln) + "', 'INSP', '" + a.ccfg + "', '" + a.crob + "', "
                   + std::to_string(a.oseq) + ", 'WELD', 1.5, 1, " + pstm + ", " + pstm + ")");
    }

    struct Line {
        const char *orno;
        int asln, acln;
        const char *emno, *pstm;
    };
    const Line lines[] = {
        {"O1", 1, 20, "E3", nullptr},
        {"O2", 1, 10, "E1", "2024-03-31 10:00:00"},
        {"O2", 2, 10, "E2", "2024-03-31 10:00:00"},
        {"O2", 3, 20, "E1", "2024-03-05 08:00:00"},
        {"O2", 4, 20, "E1", "2024-03-06 08:00:00"},
        {"O3", 1, 10, "E2", "2024-03-01 00:00:00"},
        {"O4", 1, 10, "E1", "2024-03-15 09:00:00"},
        {"O5", 1, 10, "E2", "2024-04-01 00:00:00"},
        {"O''7", 1, 10, "E1", "2024-03-31 23:59:59"},
    };
    for (const Line &l : lines) {
        const std::string pstm = l.pstm ? std::string("'") + l.pstm + "'" : "NULL";
        db.Execute(std::string("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm, jctm, ltct) VALUES ('")
                   + l.orno + "', " + std::to_string(l.asln) + ", " + std::to_string(l.acln) + ", '" + l.emno
                   + "', " + pstm + ", " + pstm + ", NULL, '2024-02-01 07:00:00')");
    }
}

const char *const FullWidthTexts::Description = "Prüfung der Kühlanlage Nord 12";
const char *const FullWidthTexts::Station = "Störungsdienst Süd – Bereitschaft 7";
const char *const FullWidthTexts::EngineerName = "ベルト・バウアーベルト・バウアーベルト・バウアーベルト・バウアーベルト";
const char *const FullWidthTexts::Configuration = "Kühlanlage Nord mit Wärmerückgewinnung, Halle Ost.";
const char *const FullWidthTexts::Object = "ポンプポンプポンプポンプポンプポンプポンプポンプポンプポンプ";

void WidenTexts(TestDatabase &db)
{
    db.Execute(std::string("UPDATE tssoc210 SET dsca = '") + FullWidthTexts::Description
               + "' WHERE orno = 'O2' AND acln = 10");
    db.Execute(std::string("UPDATE tssoc200 SET stna = '") + FullWidthTexts::Station + "' WHERE orno = 'O2'");
    db.Execute(std::string("UPDATE tsmdm140 SET dsca = '") + FullWidthTexts::EngineerName + "' WHERE emno = 'E2'");
    db.Execute(std::string("UPDATE tscfg220 SET dsca = '") + FullWidthTexts::Configuration + "' WHERE ccfg = 'CF1'");
    db.Execute(std::string("UPDATE tscfg200 SET dsca = '") + FullWidthTexts::Object
               + "' WHERE ccfg = 'CF1' AND crob = 'OBJ1' AND oseq = 1");
}
