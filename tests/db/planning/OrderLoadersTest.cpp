#include "PlanningTestSupport.h"

#include "model/CAddress.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"

#include <algorithm>
#include <functional>

namespace {

using Keys = std::multiset<std::string>;

CUserSettings Settings(const char *centres = "", const char *areas = "", bool onlyFree = false)
{
    CUserSettings settings;
    settings.scse = centres;
    settings.sase = areas;
    if (onlyFree)
        settings.vplo = settings.vrlo = settings.vcmo = settings.vcoo = settings.vcao = settings.vclo = 0;
    return settings;
}

const COleDateTime March14 = Day(2024, 3, 14);
const COleDateTime March16 = Day(2024, 3, 16);

struct LoaderCase
{
    const char *name;
    int mode;
    CUserSettings settings;
    COleDateTime from, to;
    Keys expected;
};

class OrderLoadersTest : public PlanningEngineTest
{
};

TEST_P(OrderLoadersTest, QueueOrdersFollowModeSelectionAndWindow)
{
    const LoaderCase cases[] = {
        {"queue set", 30, Settings(), March1, March31, {"O1", "O4", "O8"}},
        {"planned set holds the whole last day", 20, Settings(), March1, March31, {"O2", "O3", "O'7", "O8"}},
        {"status flags", 10, Settings("", "", true), Open, Open, {"O1", "O8"}},
        {"centres trimmed", 10, Settings("  ^C2 ", ""), Open, Open, {"O3", "O8"}},
        {"areas", 10, Settings("", "^A2"), Open, Open, {"O3", "O4"}},
        {"queue from only", 30, Settings(), March16, Open, {"O1", "O8"}},
        {"queue to only", 30, Settings(), Open, March14, {"O1"}},
    };
    for (const LoaderCase &c : cases) {
        SCOPED_TRACE(c.name);
        CServiceOrderList orders;
        ASSERT_EQ(1, m_access.LoadServiceOrders(c.mode, c.settings, &orders, c.from, c.to));
        EXPECT_EQ(c.expected, AsSet(OrderKeys(orders)));
    }
    EXPECT_EQ("", ReadErrorLog());
}

// Row by row, an empty engineer code is one blank or NULL (as Oracle stores it).
TEST_P(OrderLoadersTest, CompletedQueueCountsABlankOrNullEngineerAsNone)
{
    Exec("UPDATE tssoc200 SET emno = NULL WHERE orno = 'O3'");
    Exec("UPDATE tssoc200 SET emno = ' ' WHERE orno = 'O8'");
    UseOracle();
    CServiceOrderList orders;
    ASSERT_EQ(1, m_access.LoadServiceOrders(30, Settings(), &orders, Open, Open));
    EXPECT_EQ((Keys{"O1", "O3", "O4", "O8"}), AsSet(OrderKeys(orders)));
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(OrderLoadersTest, NoStatusFlagReadsNothingAndKeepsTheList)
{
    CUserSettings none = Settings("", "", true);
    none.vfro = 0;
    CServiceOrderList orders;
    CServiceOrder kept;
    kept.orno = "KEEP";
    orders.AddOrder(kept);
    m_access.Connection().Close(); // any statement would fail now
    EXPECT_EQ(1, m_access.LoadServiceOrders(30, none, &orders, March1, March31));
    EXPECT_EQ(1, m_access.LoadServiceOrdersByConfiguration(10, none, &orders, March1, March31));
    EXPECT_EQ(1, m_access.LoadAssignedServiceOrders(CServiceEmployee(), none, &orders, March1, March31));
    EXPECT_EQ((std::vector<std::string>{"KEEP"}), OrderKeys(orders));
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(OrderLoadersTest, PlannedOrdersComeInPlannedStartOrder)
{
    CServiceOrderList orders;
    ASSERT_EQ(1, m_access.LoadServiceOrders(20, Settings(), &orders, March1, March31));
    EXPECT_EQ((std::vector<std::string>{"O3", "O8", "O2", "O'7"}), OrderKeys(orders));
}

TEST_P(OrderLoadersTest, JoinedQueueOrderCarriesAddressNamesAndPreferredEngineer)
{
    CServiceOrderList orders;
    ASSERT_EQ(1, m_access.LoadServiceOrders(10, Settings(), &orders, Open, Open));
    struct Expected {
        const char *orno, *nama, *namc, *description, *teca, *tecb, *tecr, *object, *preferred;
    };
    const Expected expected[] = {
        {"O2", "Depot Mitte", "Hauptstrasse", "Kühlanlage Nord", "", "Bert Bauer", "Ｃａｒｌ", "Anna Amsel",
         "Anna Amsel"},
        {"O3", "", "", "Ｆａｃｔｏｒｙ", "", "", "", "Dora", "Dora"},
        {"O4", WideLocation, WideStreet, "Kühlanlage Nord", "", "Bert Bauer", "Ｃａｒｌ", "Anna Amsel", "Anna Amsel"},
        {"O'7", WideLocation, WideStreet, "Kühlanlage Nord", "", "Bert Bauer", "Ｃａｒｌ", "", "Bert Bauer"},
        {"O6", "", "", "Ｆａｃｔｏｒｙ", "", "", "", "", ""},
    };
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.orno);
        CServiceOrder order;
        order.orno = e.orno;
        ASSERT_EQ(1, orders.FindOrder(order));
        EXPECT_EQ(e.nama, order.nama.Str());
        EXPECT_EQ(e.namc, order.namc.Str());
        EXPECT_EQ(e.description, order.configurationDescription.Str());
        EXPECT_EQ(e.teca, order.tecaName.Str());
        EXPECT_EQ(e.tecb, order.tecbName.Str());
        EXPECT_EQ(e.object, order.objectEngineerName.Str());
        EXPECT_EQ(e.preferred, order.preferredEngineer.Str());
        EXPECT_EQ(e.tecr, order.tecrName.Str());
    }
}

// The Oracle path reads the order row alone and completes it; on the same rows it must
// give what the joined statement gives.
TEST_P(OrderLoadersTest, OracleCompletionMatchesTheJoinedRead)
{
    CServiceOrderList joined;
    ASSERT_EQ(1, m_access.LoadServiceOrders(10, Settings(), &joined, Open, Open));
    UseOracle();
    CServiceOrderList completed;
    ASSERT_EQ(1, m_access.LoadServiceOrders(10, Settings(), &completed, Open, Open));
    ASSERT_EQ(AsSet(OrderKeys(joined)), AsSet(OrderKeys(completed)));
    for (POSITION pos = joined.GetHeadPosition(); pos;) {
        const CServiceOrder expected = joined.GetNext(pos);
        SCOPED_TRACE(expected.orno.Str());
        CServiceOrder order;
        order.orno = expected.orno;
        ASSERT_EQ(1, completed.FindOrder(order));
        EXPECT_EQ(expected.nama, order.nama);
        EXPECT_EQ(expected.namc, order.namc);
        EXPECT_EQ(expected.hono, order.hono);
        EXPECT_EQ(expected.name, order.name);
        EXPECT_EQ(expected.pstc, order.pstc);
        EXPECT_EQ(expected.configurationDescription, order.configurationDescription);
        EXPECT_EQ(expected.tecaName, order.tecaName);
        EXPECT_EQ(expected.tecbName, order.tecbName);
        EXPECT_EQ(expected.tecrName, order.tecrName);
        EXPECT_EQ(expected.objectEngineerName, order.objectEngineerName);
        EXPECT_EQ(expected.preferredEngineer, order.preferredEngineer);
        EXPECT_EQ(expected.pstm, order.pstm);
        EXPECT_EQ(expected.pstm.GetStatus(), order.pstm.GetStatus());
    }
    EXPECT_EQ("", ReadErrorLog());
}

// A text as wide as its column, whose UTF-8 is longer than that, comes back whole from
// every order read (a byte-sized buffer reported it truncated and the order showed it empty).
TEST_P(OrderLoadersTest, TextsAsWideAsTheirColumnsComeBackWhole)
{
    WidenTexts(*m_database);
    CServiceEmployee anna;
    anna.emno = "E1";
    auto o2From = [](CServiceOrderList &orders) {
        CServiceOrder order;
        order.orno = "O2";
        orders.FindOrder(order);
        return order;
    };
    auto queue = [&] {
        CServiceOrderList orders;
        m_access.LoadServiceOrders(10, Settings(), &orders, Open, Open);
        return o2From(orders);
    };
    auto completed = [&] {
        CServiceOrder order;
        order.orno = "O2";
        order.ccfg = "CF1";
        order.lcad = "AD1";
        m_access.LoadAssignedOrder(order);
        return order;
    };
    const struct {
        const char *name;
        int dialect;
        bool station, names;
        std::function<CServiceOrder()> read;
    } cases[] = {
        {"queue, joined", CDataAccessCore::SqlServer, true, true, queue},
        {"queue, completed", CDataAccessCore::Oracle, true, true, queue},
        {"chart", CDataAccessCore::SqlServer, true, false, [&] {
             CServiceOrderList orders;
             m_access.LoadServiceOrdersByConfiguration(10, Settings(), &orders, Open, Open);
             return o2From(orders);
         }},
        {"engineer row", CDataAccessCore::SqlServer, true, false, [&] {
             CServiceOrderList orders;
             m_access.LoadAssignedServiceOrders(anna, Settings(), &orders, Open, Open);
             return o2From(orders);
         }},
        {"single order", CDataAccessCore::SqlServer, true, false, [&] {
             CServiceOrder order;
             order.orno = "O2";
             m_access.GetOrder(order);
             return order;
         }},
        {"completed order, joined", CDataAccessCore::SqlServer, false, true, completed},
        {"completed order, completed", CDataAccessCore::Oracle, false, true, completed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_access.UseDialect(c.dialect);
        const CServiceOrder order = c.read();
        ASSERT_EQ("O2", order.orno.Str());
        if (c.station) {
            EXPECT_EQ(FullWidthTexts::Station, order.stna.Str());
        }
        if (c.names) {
            EXPECT_EQ(FullWidthTexts::Configuration, order.configurationDescription.Str());
            EXPECT_EQ(FullWidthTexts::EngineerName, order.tecbName.Str());
        }
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(OrderLoadersTest, ChartAndEngineerOrders)
{
    const LoaderCase cases[] = {
        {"every order, also without address", 10, Settings(), Open, Open,
         {"O1", "O2", "O3", "O4", "O5", "O6", "O'7", "O8"}},
        {"queue: no start, interrupted or no line", 30, Settings(), March1, March31, {"O1", "O4", "O8"}},
        {"planned with a line", 20, Settings(), March1, March31, {"O2", "O3", "O'7"}},
        {"one whole day", 10, Settings(), March31, March31, {"O2", "O'7"}},
        {"queue from only", 30, Settings(), March16, Open, {"O1", "O8"}},
    };
    for (const LoaderCase &c : cases) {
        SCOPED_TRACE(c.name);
        CServiceOrderList orders;
        ASSERT_EQ(1, m_access.LoadServiceOrdersByConfiguration(c.mode, c.settings, &orders, c.from, c.to));
        EXPECT_EQ(c.expected, AsSet(OrderKeys(orders)));
    }

    CServiceEmployee anna;
    anna.emno = "E1";
    const struct {
        COleDateTime from, to;
        std::vector<std::string> expected;
    } engineerCases[] = {
        {March1, March31, {"O2", "O'7"}},
        {March31, March31, {"O2", "O'7"}},
        {Open, Open, {"O6", "O2", "O'7"}},
    };
    for (const auto &c : engineerCases) {
        CServiceOrderList orders;
        ASSERT_EQ(1, m_access.LoadAssignedServiceOrders(anna, Settings("^C2", "^A2"), &orders, c.from, c.to));
        EXPECT_EQ(c.expected, OrderKeys(orders));
    }
    EXPECT_EQ("", ReadErrorLog());
}

// The batched read of many engineers answers each engineer it answers with the orders the
// single-engineer read gives, in planned-start order; engineers the engine may match
// loosely (a trailing blank, other letter case) are left to the single read, and more
// engineers than one statement takes cross a batch boundary.
TEST_P(OrderLoadersTest, BatchedEngineerReadAnswersAsTheSingleEngineerRead)
{
    ASSERT_TRUE(m_access.BatchesKeyLookups());
    // A second order of E1 at O2's planned start: a tie the single read leaves unordered.
    Exec("INSERT INTO tssoc200 (orno, ccfg, lcad, osta, cwoc, csar, emno, blyn, ityn, emer, pstm, pftm, ordu) VALUES "
         "('O9', 'CF2', 'NOADR', 15, 'C2', 'A2', 'E1', 0, 0, 1, '2024-03-31 10:00:00', '2024-03-31 12:00:00', 4)");
    std::vector<CString> keys = {"E1", "E2", "E3", "NOPE", "E1 ", "e2", "E1"};
    for (int i = 0; i < 600; ++i)
        keys.push_back(CString(("M" + std::to_string(i)).c_str()));
    keys.push_back("E2");
    const struct {
        CUserSettings settings;
        COleDateTime from, to;
    } cases[] = {{Settings(), Open, Open}, {Settings(), March1, March31}, {Settings(), March31, March31},
                 {Settings("", "", true), Open, Open}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.from.Format("%Y-%m-%d").Str() + " " + std::to_string(c.settings.vplo));
        BatchedKeyAnswers::RowAnswers<CServiceOrder> answers;
        ASSERT_EQ(1, m_access.LoadAssignedServiceOrdersOfEngineers(keys, c.settings, c.from, c.to, &answers));
        for (const char *answered : {"E1", "E2", "E3", "NOPE", "M0", "M599"})
            EXPECT_EQ(1u, answers.count(answered)) << answered;
        for (const CString &key : keys) {
            SCOPED_TRACE(key.Str());
            const auto answer = answers.find(key.Str());
            if (answer == answers.end())
                continue;
            CServiceEmployee engineer;
            engineer.emno = key;
            CServiceOrderList single;
            ASSERT_EQ(1, m_access.LoadAssignedServiceOrders(engineer, c.settings, &single, c.from, c.to));
            Keys batchedRows;
            for (const CServiceOrder &order : answer->second)
                batchedRows.insert(OrderRowText(order));
            EXPECT_EQ(OrderRowTexts(single), batchedRows);
            EXPECT_TRUE(std::is_sorted(answer->second.begin(), answer->second.end(),
                                       [](const CServiceOrder &a, const CServiceOrder &b) { return a.pstm < b.pstm; }));
        }
    }
    BatchedKeyAnswers::RowAnswers<CServiceOrder> e1;
    ASSERT_EQ(1, m_access.LoadAssignedServiceOrdersOfEngineers({"E1"}, Settings(), Open, Open, &e1));
    EXPECT_EQ(4u, e1["E1"].size());
    // The other dialect reads its dates as text: nothing is batched there.
    m_access.UseDialect(CDataAccessCore::Oracle);
    BatchedKeyAnswers::RowAnswers<CServiceOrder> none;
    EXPECT_EQ(1, m_access.LoadAssignedServiceOrdersOfEngineers(keys, Settings(), Open, Open, &none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(OrderLoadersTest, GetOrderRefillsOrLeavesTheRecord)
{
    CServiceOrder order;
    order.orno = "O3";
    order.nama = "stale";
    order.csco = "stale";
    ASSERT_EQ(1, m_access.GetOrder(order));
    EXPECT_EQ(15, order.osta);
    EXPECT_EQ("", order.nama.Str());
    EXPECT_EQ("", order.csco.Str());
    EXPECT_EQ(At(2024, 3, 1, 0, 0, 0), order.pstm);

    CServiceOrder quoted;
    quoted.orno = "O'7";
    EXPECT_EQ(1, m_access.GetOrder(quoted));
    EXPECT_EQ(WideLocation, quoted.nama.Str());
    EXPECT_EQ("東京", quoted.name.Str());

    CServiceOrder missing;
    missing.orno = "NOPE";
    missing.emno = "X";
    EXPECT_EQ(0, m_access.GetOrder(missing));
    EXPECT_EQ("X", missing.emno.Str());
    EXPECT_EQ("", ReadErrorLog());
}

// The batched order read answers each key as GetOrder alone would: the same row for a
// stored order (also one with a quote), no row for a missing one, and keys that the engine
// may match loosely (trailing blank, other letter case) are left to GetOrder. More keys than
// one statement takes cross a batch boundary.
TEST_P(OrderLoadersTest, BatchedOrderReadAnswersAsTheSingleOrderRead)
{
    ASSERT_TRUE(m_access.BatchesKeyLookups());
    std::vector<CString> keys = {"O1", "O2", "O'7", "O8", "NOPE", "O'", "O2 ", "o3", "O3", "O2"};
    for (int i = 0; i < 600; ++i)
        keys.push_back(CString(("M" + std::to_string(i)).c_str()));
    keys.push_back("O5");
    BatchedKeyAnswers::Answers<CServiceOrder> answers;
    ASSERT_EQ(1, m_access.GetOrders(keys, &answers));
    for (const char *stored : {"O1", "O2", "O'7", "O8", "O3", "O5"})
        EXPECT_EQ(1u, answers.count(stored)) << stored;
    for (const char *missing : {"NOPE", "O'", "M0", "M599"})
        EXPECT_EQ(1u, answers.count(missing)) << missing;
    for (const CString &key : keys) {
        SCOPED_TRACE(key.Str());
        const auto answer = answers.find(key.Str());
        if (answer == answers.end())
            continue;
        CServiceOrder single;
        single.orno = key;
        const int found = m_access.GetOrder(single);
        ASSERT_EQ(found == 1, answer->second.has_value());
        if (!found)
            continue;
        const CServiceOrder &batched = *answer->second;
        EXPECT_EQ(single.orno.Str(), batched.orno.Str());
        EXPECT_EQ(single.ccfg.Str(), batched.ccfg.Str());
        EXPECT_EQ(single.osta, batched.osta);
        EXPECT_EQ(single.emno.Str(), batched.emno.Str());
        EXPECT_EQ(single.blyn, batched.blyn);
        EXPECT_EQ(single.emer, batched.emer);
        EXPECT_EQ(single.pstm, batched.pstm);
        EXPECT_EQ(single.nama.Str(), batched.nama.Str());
        EXPECT_EQ(single.name.Str(), batched.name.Str());
        EXPECT_EQ(single.pstc.Str(), batched.pstc.Str());
        EXPECT_EQ(single.stna.Str(), batched.stna.Str());
        EXPECT_EQ(single.ordu, batched.ordu);
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(OrderLoadersTest, LoadAssignedOrderCompletesInBothDialects)
{
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        SCOPED_TRACE(dialect);
        m_access.UseDialect(dialect);
        CServiceOrder order;
        order.orno = "O2";
        order.ccfg = "CF1";
        order.lcad = "AD1";
        ASSERT_EQ(1, m_access.LoadAssignedOrder(order));
        EXPECT_EQ("K1", order.csco.Str());
        EXPECT_EQ("Depot Mitte", order.nama.Str());
        EXPECT_EQ("Berlin", order.name.Str());
        EXPECT_EQ("Kühlanlage Nord", order.configurationDescription.Str());
        EXPECT_EQ("Anna Amsel", order.preferredEngineer.Str());

        CServiceOrder noAddress;
        noAddress.orno = "O3";
        noAddress.ccfg = "CF2";
        noAddress.lcad = "NOADR";
        noAddress.nama = "stale";
        ASSERT_EQ(1, m_access.LoadAssignedOrder(noAddress));
        EXPECT_EQ("", noAddress.nama.Str());
        EXPECT_EQ("Dora", noAddress.preferredEngineer.Str());

        CServiceOrder missing;
        missing.orno = "NOPE";
        missing.csco = "X";
        EXPECT_EQ(1, m_access.LoadAssignedOrder(missing));
        EXPECT_EQ("X", missing.csco.Str());
    }
    m_access.UseDialect(CDataAccessCore::SqlServer);
    CServiceOrder padded;
    padded.orno = "O2";
    padded.lcad = "AD1  ";
    ASSERT_EQ(1, m_access.LoadAssignedOrder(padded));
    EXPECT_EQ("AD1", padded.lcad.Str());
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(OrderLoadersTest, OrderLookUps)
{
    for (int dialect : {CDataAccessCore::SqlServer, CDataAccessCore::Oracle}) {
        SCOPED_TRACE(dialect);
        m_access.UseDialect(dialect);
        const struct {
            const char *orno;
            const char *preferred;
        } cases[] = {{"O2", "Anna Amsel"}, {"O'7", "Bert Bauer"}, {"O3", "Dora"}, {"O6", ""}};
        for (const auto &c : cases) {
            CServiceOrder order;
            order.orno = c.orno;
            order.ccfg = c.orno == std::string("O3") || c.orno == std::string("O6") ? "CF2" : "CF1";
            CString preferred = "before";
            EXPECT_EQ(1, m_access.GetPreferrredEngineerForOrder(order, &preferred));
            EXPECT_EQ(c.preferred, preferred.Str()) << c.orno;
        }
    }
    m_access.UseDialect(CDataAccessCore::SqlServer);
    CServiceActivity activity;
    activity.orno = "O2";
    CString engineer = "before";
    EXPECT_EQ(1, m_access.GetEngineerFromOrder(activity, &engineer));
    EXPECT_EQ("Anna Amsel", engineer.Str());
    activity.orno = "O1";
    EXPECT_EQ(1, m_access.GetEngineerFromOrder(activity, &engineer));
    EXPECT_EQ("Anna Amsel", engineer.Str());

    EXPECT_EQ(1, m_access.GetInterruptionFromOrder("O4"));
    EXPECT_EQ(0, m_access.GetInterruptionFromOrder("O2"));
    EXPECT_EQ(0, m_access.GetInterruptionFromOrder("NOPE"));
    EXPECT_EQ("", ReadErrorLog());
}

// Found and missing addresses are read once and kept; a failed read is tried again.
TEST_P(OrderLoadersTest, AddressCacheKeepsFoundAndMissingAddressesButNotFailedReads)
{
    UseOracle();
    auto complete = [&](const char *orno, const char *lcad) {
        CServiceOrder order;
        order.orno = orno;
        order.lcad = lcad;
        m_access.GetRemainingOrderFields(order, 1);
        return order.nama.Str();
    };
    EXPECT_EQ("Depot Mitte", complete("O1", "AD1"));
    EXPECT_EQ("", complete("O3", "NOADR"));
    Exec("UPDATE tccom130 SET nama = 'Changed' WHERE cadr = 'AD1'");
    Exec("INSERT INTO tccom130 (cadr, nama) VALUES ('NOADR', 'Added')");
    EXPECT_EQ("Depot Mitte", complete("O2", "AD1"));
    EXPECT_EQ("", complete("O3", "NOADR"));
    EXPECT_EQ("", complete("O1", "ad1")); // another key
    EXPECT_EQ("", ReadErrorLog());

    Exec("ALTER TABLE tccom130 RENAME TO tccom130_away");
    EXPECT_EQ("", complete("O4", "AD2"));
    EXPECT_NE(std::string::npos, ReadErrorLog().find(" GetAddressDetails: "));
    Exec("ALTER TABLE tccom130_away RENAME TO tccom130");
    EXPECT_EQ(WideLocation, complete("O4", "AD2"));
}

TEST_P(OrderLoadersTest, CompletionModes)
{
    UseOracle();
    CServiceOrder order;
    order.orno = "O2";
    order.ccfg = "CF1";
    order.lcad = "AD1";
    order.nama = "kept";
    ASSERT_EQ(1, m_access.GetRemainingOrderFields(order, 2));
    EXPECT_EQ("kept", order.nama.Str());
    EXPECT_EQ("", order.configurationDescription.Str());
    EXPECT_EQ("Anna Amsel", order.preferredEngineer.Str());
    CServiceOrder before = order;
    ASSERT_EQ(1, m_access.GetRemainingOrderFields(order, 3));
    EXPECT_EQ(before.preferredEngineer, order.preferredEngineer);

    // The same record completed for another order carries nothing over.
    order.orno = "O6";
    order.ccfg = "";
    order.lcad = "";
    ASSERT_EQ(1, m_access.GetRemainingOrderFields(order, 1));
    EXPECT_EQ("", order.nama.Str());
    EXPECT_EQ("", order.tecbName.Str());
    EXPECT_EQ("", order.objectEngineerName.Str());
    EXPECT_EQ("", order.preferredEngineer.Str());

    CAddress address;
    address.nama = "kept";
    EXPECT_EQ(0, m_access.GetAddressDetails("", address));
    EXPECT_EQ(1, m_access.GetAddressDetails("NOADR", address));
    EXPECT_EQ("NOADR", address.cadr.Str());
    EXPECT_EQ("kept", address.nama.Str());
}

INSTANTIATE_TEST_SUITE_P(Engines, OrderLoadersTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
