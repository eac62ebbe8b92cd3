// A duration in the ERP's record text that is no decimal number ("inf", "nan", "1e999",
// "0x10"), by real input on the frame with the ERP stand-in in its own process scripted to
// answer it: the board takes no record with such a number, as it takes none that is cut
// short. A released order whose answer and read-back both carry it is not stored (the
// planning tables keep the order's duration and get no audit row from the board) and the
// planner hears it with the not-stored notice, as for any record the board cannot read.

#include "BoardWriterFixture.h"

#include "res/Resource.h"

#include <QKeySequence>

#include <set>
#include <string>
#include <vector>

namespace {

// Field ordu of an order's record text.
constexpr std::size_t OrderDurationField = 8;

// The record text with one field replaced (fields separated by 0x01).
std::string WithField(const std::string &record, std::size_t index, const std::string &value)
{
    std::vector<std::string> fields(1);
    for (char c : record) {
        if (c == '\x01')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    fields.at(index) = value;
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? "\x01" : "") + fields[i];
    return text;
}

class UnreadableDurationInput : public BoardWriters
{
};

} // namespace

TEST_P(UnreadableDurationInput, AReleaseAnsweredWithADurationThatIsNoDecimalNumberStoresNothingAndTellsIt)
{
    std::set<std::string> used;
    for (const char *duration : {"0x10", "inf", "nan", "1e999"}) {
        SCOPED_TRACE(std::string("duration ") + duration);
        const int bar = FindBar([&](int b) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(b);
            return Input().BarPoint(b) && !used.count(Trimmed(order.orno)) && m_doc.m_chartOrders.FindOrder(order)
                && order.osta == 10 && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1
                && Untouched(order.orno);
        });
        ASSERT_GE(bar, 0) << "no untouched planned order on the screen";
        const std::string orno = BarOrder(bar);
        used.insert(orno);
        const std::string where = " FROM tssoc200 WHERE orno = '" + orno + "'";
        const std::string storedDuration = Value("SELECT ordu" + where);

        // The order's record as the ERP gives it, with the duration replaced.
        CServiceOrder order;
        order.orno = orno.c_str();
        CString record;
        ASSERT_EQ(m_doc.m_erpSession.GetFullOrderDetails(order, &record).Str(), "0");
        const std::string answer = WithField(Trimmed(record), OrderDurationField, duration);
        Script("releaseorder", "output", "6=" + answer);
        Script("Get.Full.Order.Details", "output", "2=" + answer);

        m_boxes->Clear();
        ClearScreenLog();
        Input().ClickBar(bar);
        Input().Keys(QKeySequence("Ctrl+L"));

        EXPECT_EQ(ScriptsLeft(), 0) << "the release or its read-back never reached the ERP";
        EXPECT_EQ(Value("SELECT ordu" + where), storedDuration) << "the board stored the ERP's duration " << duration;
        EXPECT_TRUE(NoAuditRow(orno.c_str(), "tssoc200_audit")) << "the board wrote the order";
        EXPECT_EQ(NoticesShown(), 1) << "the planner was not told that the order is not stored";
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, UnreadableDurationInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
