// Transfer (Ctrl+T) on the real frame, with the chart or the queue the view pressed last:
// the ERP turns every released planned activity that no order holds yet into a new service
// order with one activity and links the plan to it; the board asks nothing, tells nothing
// and shows what it showed before (a fresh load shows the new orders). Each place is a test
// of its own (the engine and the place).

#include "BoardPicture.h"
#include "FrameInputFixture.h"

#include "model/ViewMode.h"

#include <QKeySequence>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct TransferCase
{
    const char *name;
    ViewMode mode;
    bool fromQueue; // the queue is the view pressed last, else the chart
};

const TransferCase kTransferCases[] = {
    {"from a bar in planned activities by configuration", ViewMode::PlannedActivitiesByConfiguration, false},
    {"from a queue row in orders by engineer", ViewMode::OrdersByEngineer, true},
};

std::vector<std::string> TransferCaseNames()
{
    std::vector<std::string> names;
    for (const TransferCase &c : kTransferCases)
        names.push_back(c.name);
    return names;
}

struct OpenPlan
{
    std::string ccfg, crac, aseq;
    std::string Where() const { return "ccfg = '" + ccfg + "' AND crac = '" + crac + "' AND aseq = " + aseq; }
};

class TransferInput : public FrameInput
{
protected:
    // The released planned activities that no order holds: the ones the ERP transfers.
    std::vector<OpenPlan> OpenPlans()
    {
        std::vector<OpenPlan> plans;
        CAdoRecordsetPtr rows = m_database->Query(
            "SELECT ccfg, crac, aseq FROM tsspc200 WHERE stat = 10 AND (orno IS NULL OR TRIM(orno) = '')");
        for (; !rows->IsEOF(); rows->MoveNext())
            plans.push_back({Trimmed(rows->GetText(0)), Trimmed(rows->GetText(1)), Trimmed(rows->GetText(2))});
        return plans;
    }
    // Every line of what the board shows and holds.
    static std::vector<std::string> Texts(const BoardPicture &picture)
    {
        std::vector<std::string> texts;
        for (const std::vector<BoardPicture::Line> *lines : {&picture.rows, &picture.bars, &picture.queueRows, &picture.lists})
            for (const BoardPicture::Line &line : *lines)
                texts.push_back(line.text);
        return texts;
    }
};

} // namespace

TEST_P(TransferInput, CtrlTHasTheErpTurnTheReleasedPlansIntoOrdersAndChangesNothingOnTheBoard)
{
    const auto found = std::find_if(std::begin(kTransferCases), std::end(kTransferCases),
                                    [&](const TransferCase &c) { return c.name == Case(); });
    ASSERT_NE(found, std::end(kTransferCases)) << "no case " << Case();
    SwitchTo(found->mode);
    if (found->fromQueue) {
        ASSERT_GT(Queue().GetItemCount(), 0);
        Input().ClickRow(0);
    } else {
        const int bar = FindBar([&](int b) { return Input().BarPoint(b).has_value(); });
        ASSERT_GE(bar, 0);
        Input().ClickBar(bar);
    }
    const std::vector<OpenPlan> open = OpenPlans();
    ASSERT_FALSE(open.empty()) << "the demo company has no released plan to transfer";
    const long orders = Count("SELECT COUNT(*) FROM tssoc200");
    const long activities = Count("SELECT COUNT(*) FROM tssoc210");
    const long linked = Count("SELECT COUNT(*) FROM tsspc200 WHERE orno IS NOT NULL AND TRIM(orno) <> ''");
    const long free = Count("SELECT COUNT(*) FROM tsspc200 WHERE stat = 5");
    const std::vector<std::string> shown = Texts(BoardPicture::Take(*m_frame, m_doc));
    const int boxes = m_boxes->Count();
    ClearScreenLog();

    Input().Keys(QKeySequence("Ctrl+T"));

    EXPECT_EQ(CallLines(), std::vector<std::string>{"vodeveve400021.transfer.plans.to.service.order(100)"});
    // Each plan got an order of its own: Free, without engineer, at the plan's times and
    // configuration, with activity line 1 of the plan's activity and object; the plan is
    // linked to it and Final.
    std::vector<std::string> numbers;
    for (const OpenPlan &plan : open) {
        SCOPED_TRACE(plan.Where());
        const std::string orno = Trimmed(Value("SELECT orno FROM tsspc200 WHERE " + plan.Where()).c_str());
        ASSERT_NE(orno, "") << "the plan was not transferred";
        numbers.push_back(orno);
        EXPECT_EQ(Value("SELECT acln FROM tsspc200 WHERE " + plan.Where()), "1");
        EXPECT_EQ(Value("SELECT stat FROM tsspc200 WHERE " + plan.Where()), "15");
        const std::string joined = " FROM tsspc200 p JOIN tssoc200 o ON o.orno = p.orno JOIN tssoc210 a ON a.orno = "
                                   "p.orno AND a.acln = p.acln WHERE p.ccfg = '"
            + plan.ccfg + "' AND p.crac = '" + plan.crac + "' AND p.aseq = " + plan.aseq;
        EXPECT_EQ(Count("SELECT COUNT(*)" + joined
                        + " AND o.osta = 5 AND o.ccfg = p.ccfg AND (o.emno IS NULL OR TRIM(o.emno) = '')"
                          " AND o.pstm = p.psct AND o.pftm = p.pfct"),
                  1)
            << "the order";
        EXPECT_EQ(Count("SELECT COUNT(*)" + joined
                        + " AND a.asta = 5 AND a.crac = p.crac AND a.ccfg = p.ccfg AND a.crob = p.crob"
                          " AND a.oseq = p.oseq AND a.pstm = p.psct AND a.pftm = p.pfct"),
                  1)
            << "the order's activity";
    }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end()) << "two plans share an order";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200"), orders + static_cast<long>(open.size()));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc210"), activities + static_cast<long>(open.size()));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsspc200 WHERE orno IS NOT NULL AND TRIM(orno) <> ''"),
              linked + static_cast<long>(open.size()));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tsspc200 WHERE stat = 5"), free) << "a free plan is not transferred";

    // The board refreshes nothing and tells nothing.
    EXPECT_EQ(Texts(BoardPicture::Take(*m_frame, m_doc)), shown);
    EXPECT_EQ(m_boxes->Count(), boxes);
    EXPECT_EQ(m_frame->m_busy.Get(), 0);

    // Nothing is left to transfer: a second Transfer asks the ERP again and changes nothing.
    ClearScreenLog();
    Input().Keys(QKeySequence("Ctrl+T"));
    EXPECT_EQ(CallLines().size(), 1u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tssoc200"), orders + static_cast<long>(open.size()));

    // A fresh load of orders by engineer shows the new orders, unassigned, in the queue.
    SwitchTo(ViewMode::OrdersByEngineer);
    const int queued = FindRow([&](int row) { return std::binary_search(numbers.begin(), numbers.end(), RowOrder(row)); });
    EXPECT_GE(queued, 0) << "no transferred order in the queue";
}

INSTANTIATE_TEST_SUITE_P(Places, TransferInput, ::testing::ValuesIn(EngineCases(TransferCaseNames())),
                         EngineCaseName());
