#include "BoardOpsTestSupport.h"

#include "board/CChangeSequence.h"
#include "chart/ChartDateText.h"
#include "chart/IChartProgress.h"
#include "model/ValueConversions.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <functional>
#include <string>
#include <vector>

// The change sequence on its own, with a fake entry: an order change on the engineer
// board whose hooks only record what the sequence asked of them. The ERP is an object in
// the process that records each call and answers with a planned value and record text.

namespace {

// Answers every ERP call with returnValue; the output call text is the call with its first
// long blank placeholder filled with recordText.
struct ChangeErp : AutomationObject
{
    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds) override
    {
        switch (call.dispId) {
        case 1:
            return call.kind == InvokeKind::PropertyPut ? AutomationReply::Success()
                                                        : AutomationReply::Success(AutomationValue::FromInt(0));
        case 2:
            return AutomationReply::Success(AutomationValue::FromInt(0));
        case 3:
            return AutomationReply::Success(AutomationValue::FromText(returnValue));
        case 4:
            return AutomationReply::Success(AutomationValue::FromText(Filled()));
        case 7:
            return AutomationReply::Success();
        case 8:
            lastCall = call.arguments.at(1).AsText();
            calls.push_back(Compact(lastCall));
            if (onCall)
                onCall();
            return AutomationReply::Success(AutomationValue::FromInt(0));
        default:
            return AutomationReply::Failure(AutomationStatus::UnknownMember);
        }
    }

    // The call text without the blank the call text puts before each quoted argument.
    static std::string Compact(std::string text)
    {
        for (std::size_t at = text.find(", \""); at != std::string::npos; at = text.find(", \"", at))
            text.erase(at + 1, 1);
        return text;
    }

    std::string Filled() const
    {
        const std::string blanks(100, ' ');
        const std::size_t at = lastCall.find("\"" + blanks);
        if (at == std::string::npos)
            return lastCall;
        const std::size_t end = lastCall.find('"', at + 1);
        return lastCall.substr(0, at + 1) + recordText + lastCall.substr(end);
    }

    std::string returnValue = "0";
    std::string recordText;
    // Runs while the ERP works on a call (the board's events go on meanwhile).
    std::function<void()> onCall;
    std::vector<std::string> calls;
    std::string lastCall;
};

std::string TimeValue(const COleDateTime &time)
{
    return std::to_string(OleDateTimeToTime(time));
}

// An order record text as the ERP returns it (order number not part of it).
std::string OrderText(const char *engineer, const COleDateTime &start, const COleDateTime &finish)
{
    const std::vector<std::string> fields{"CFG1", "10", "C1", "A1", engineer, "2", "2", "2", "2", "0",
                                          TimeValue(start), TimeValue(finish), "0", "0", "2", "2", "2", "0", "0",
                                          "0", "0", ""};
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? "\x01" : "") + fields[i];
    return text;
}

class SilentProgress : public IChartProgress
{
public:
    explicit SilentProgress(std::vector<std::string> &log) : m_log(log) {}
    ~SilentProgress() override { m_log.push_back("closed"); }
    void Begin(int, int, const CString &text) override { m_log.push_back("begin " + text.Str()); }
    bool Step(const CString &text) override
    {
        m_log.push_back("step " + text.Str());
        return true;
    }

private:
    std::vector<std::string> &m_log;
};

class ChangeSequenceTest : public BoardOpsTest
{
protected:
    void SetUp() override
    {
        BoardOpsTest::SetUp();
        CMessageBoxService::Install(boxes);
        AutomationRegistry::Instance().RegisterInProcess("Test.ChangeErp", [this] { return erp; });
        AutomationRegistry::Instance().RevokeActiveObject("Test.ChangeErp");
        ASSERT_EQ(0, doc.m_erpSession.Connect("Test.ChangeErp"));
        doc.m_erpSession.SetCompany(100);
        for (const char *number : {"SO1", "SO2", "SO3"}) {
            CServiceOrder order;
            order.orno = number;
            order.osta = 10;
            order.emno = "E1";
            const int hour = number[2] == '1' ? 8 : number[2] == '2' ? 12 : 16;
            order.pstm = At(2024, 5, 15, hour);
            order.pftm = At(2024, 5, 15, hour + 2);
            // No earliest start or latest finish, as the tables give them.
            order.estm.SetStatus(COleDateTime::null);
            order.lftm.SetStatus(COleDateTime::null);
            bars.push_back(AddOrder(order, 0));
        }
        sequence.SetProgressFactory([this] { return std::make_unique<SilentProgress>(progress); });
    }
    void TearDown() override
    {
        CMessageBoxService::Install(nullptr);
        doc.m_erpSession.Disconnect();
    }

    // An order move entry with every step of the sequence, saving only to the chart and
    // the list (no database here).
    CChangeEntry Entry() const
    {
        CChangeEntry entry;
        entry.kind = ChangeItemKind::Order;
        entry.dateWindow = true;
        entry.questionId = IDS_SAVE_ORDER;
        entry.overlapQuestion = true;
        entry.progressText = "Checking Overlap";
        entry.progressStepText = "Saving Order";
        entry.erpFunction = ChangeErpFunction::RescheduleOrder;
        entry.doneValues = {0};
        entry.shown = {ChangeShown::BarTakesRecord};
        entry.shownAtList = {ChangeShown::ListTakesRecord};
        entry.doneSteps = {ChangeDoneStep::Chart, ChangeDoneStep::List};
        entry.lanes = true;
        entry.notSavedId = IDS_ORDER_NOT_SAVED;
        entry.failureAction = ChangeFailureAction::PutBack;
        return entry;
    }

    // Hooks that read the order of a bar moved to E2 at 12:30-14:30 and record the rest.
    CChangeHooks Hooks(int bar)
    {
        CChangeHooks hooks;
        hooks.readItem = [this, bar](CChangeContext &context) {
            log.push_back("read");
            context.bar = bar;
            context.oldRow = 0;
            context.newRow = 1;
            view.m_chart.GetOrderFromBar(bar, context.order);
            context.order.pstm = At(2024, 5, 15, 12, 30);
            context.order.pftm = At(2024, 5, 15, 14, 30);
            view.m_chart.GetEngineerFromRow(0, context.from);
            view.m_chart.GetEngineerFromRow(1, context.to);
            context.start = context.order.pstm;
            context.finish = context.order.pftm;
            return true;
        };
        hooks.checkRules = [this](CChangeContext &) {
            log.push_back("rules");
            return rulesPass;
        };
        hooks.putBack = [this](CChangeContext &context, ChangeStop stop) {
            log.push_back("putback " + std::to_string(static_cast<int>(stop)) + " bar " + std::to_string(context.bar));
        };
        hooks.end = [this](CChangeContext &, bool done) {
            log.push_back(std::string("end ") + (done ? "done" : "not done") + " busy "
                          + std::to_string(frame.busy.Get()));
        };
        return hooks;
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto &shown : boxes->Requests())
            texts.push_back(shown.request.text.Str());
        return texts;
    }

    std::shared_ptr<CScriptedMessageBox> boxes = std::make_shared<CScriptedMessageBox>();
    std::shared_ptr<ChangeErp> erp = std::make_shared<ChangeErp>();
    CChangeSequence sequence{view.m_chart, doc, &frame.busy};
    std::vector<int> bars;
    std::vector<std::string> log;
    std::vector<std::string> progress;
    bool rulesPass = true;
};

} // namespace

TEST_F(ChangeSequenceTest, ConfirmedChangeCallsTheErpAndSavesToChartAndList)
{
    erp->recordText = OrderText("E2", At(2024, 5, 15, 12, 30), At(2024, 5, 15, 14, 30));
    boxes->PlanAnswer(IDYES);
    CChangeContext context;
    const CChangeResult result = sequence.Run(Entry(), Hooks(bars[1]), context);

    EXPECT_TRUE(result.done);
    EXPECT_FALSE(result.writeFailed);
    ASSERT_EQ(erp->calls.size(), 1u);
    EXPECT_NE(erp->calls[0].find("rescheduleorder(100,\"SO2\",10,\"E1\",\"E2\"," + TimeValue(At(2024, 5, 15, 12, 30))
                                 + "," + TimeValue(At(2024, 5, 15, 14, 30)) + ",0,"),
              std::string::npos)
        << erp->calls[0];
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Save Order?"}));
    EXPECT_EQ(boxes->Requests()[0].request.Icon(), static_cast<unsigned>(MB_ICONINFORMATION));
    EXPECT_EQ(boxes->Requests()[0].request.Buttons(), static_cast<unsigned>(MB_YESNO));
    EXPECT_EQ(log, (std::vector<std::string>{"read", "rules", "end done busy 1"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"begin Checking Overlap", "step Saving Order", "closed"}));
    EXPECT_EQ(frame.busy.Get(), 0);
    // The bar and the list hold the rebuilt order, its number kept.
    EXPECT_EQ(view.m_chart.GetBlockUser1(bars[1]), CString("SO2"));
    CServiceOrder probe;
    probe.orno = "SO2";
    ASSERT_GE(doc.m_chartOrders.FindOrder(probe), 0);
    EXPECT_EQ(probe.emno, CString("E2"));
    EXPECT_EQ(probe.ordu, 2.0);
}

TEST_F(ChangeSequenceTest, EachStopEndsOnceWithoutTheLaterSteps)
{
    struct Case
    {
        const char *name;
        bool rules;
        std::vector<int> answers;
        std::string erpReturn;
        std::vector<std::string> texts;
        std::string putBack; // "" none
        size_t erpCalls;
        ChangeStop stop;
    };
    const Case cases[] = {
        {"rule refusal", false, {}, "0", {}, "putback 2", 0, ChangeStop::Refused},
        {"No to the question", true, {IDNO}, "0", {"Save Order?"}, "putback 3", 0, ChangeStop::Question},
        {"ERP answers 10", true, {IDYES}, "10", {"Save Order?", "Order not saved."}, "putback 5", 1,
         ChangeStop::ErpFailed},
        {"ERP not reachable", true, {IDYES}, "-20", {"Save Order?", "Order not saved."}, "putback 5", 1,
         ChangeStop::ErpFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes->Clear();
        for (int answer : c.answers)
            boxes->PlanAnswer(answer);
        erp->calls.clear();
        erp->returnValue = c.erpReturn;
        log.clear();
        rulesPass = c.rules;
        CChangeContext context;
        const CChangeResult result = sequence.Run(Entry(), Hooks(bars[1]), context);
        EXPECT_FALSE(result.done);
        EXPECT_EQ(result.stop, c.stop);
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(erp->calls.size(), c.erpCalls);
        std::vector<std::string> expected{"read", "rules"};
        expected.push_back(c.putBack + " bar " + std::to_string(bars[1]));
        expected.push_back("end not done busy 1");
        EXPECT_EQ(log, expected);
        EXPECT_EQ(frame.busy.Get(), 0);
        CServiceOrder probe;
        probe.orno = "SO2";
        ASSERT_GE(doc.m_chartOrders.FindOrder(probe), 0);
        EXPECT_EQ(probe.emno, CString("E1")) << "nothing saved";
    }
}

TEST_F(ChangeSequenceTest, DateWarningSharesTheBoxAndOverlapIsAskedAlone)
{
    // SO2 with an earliest start after its new start, and moved onto SO3's time on row 0.
    CChangeHooks hooks = Hooks(bars[1]);
    hooks.readItem = [this](CChangeContext &context) {
        context.bar = bars[1];
        context.oldRow = 0;
        context.newRow = 0;
        view.m_chart.GetOrderFromBar(bars[1], context.order);
        view.m_chart.SetBlockStart(bars[1], ChartDateText::ToText(At(2024, 5, 15, 15)));
        view.m_chart.SetBlockEnd(bars[1], ChartDateText::ToText(At(2024, 5, 15, 17)));
        context.order.pstm = At(2024, 5, 15, 15);
        context.order.pftm = At(2024, 5, 15, 17);
        context.order.estm = At(2024, 5, 15, 16);
        context.order.lftm = At(2024, 5, 15, 16);
        return true;
    };
    boxes->PlanAnswer(IDYES);
    boxes->PlanAnswer(IDNO);
    CChangeContext context;
    const CChangeResult result = sequence.Run(Entry(), hooks, context);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.stop, ChangeStop::OverlapNo);
    ASSERT_EQ(boxes->Count(), 2);
    EXPECT_EQ(Texts()[0], "The Planned Start Time occurs earlier than the Earliest Start Time.\nSave Order?")
        << "the start test comes first; only its warning is shown";
    EXPECT_EQ(Texts()[1].rfind("Overlapped with ", 0), 0u);
    EXPECT_NE(Texts()[1].find("SO3"), std::string::npos);
    EXPECT_EQ(boxes->Requests()[1].request.Icon(), static_cast<unsigned>(MB_ICONEXCLAMATION));
    EXPECT_EQ(erp->calls.size(), 0u);
    EXPECT_EQ(log.back(), "end not done busy 1");
}

TEST_F(ChangeSequenceTest, BarsRenumberedWhileTheQuestionIsOpenStillChangeTheRightOrder)
{
    // While "Save Order?" is open a tick comes (dropped: the sequence holds the busy
    // count) and SO1's bar is taken off, which renumbers SO2's bar.
    erp->recordText = OrderText("E2", At(2024, 5, 15, 12, 30), At(2024, 5, 15, 14, 30));
    boxes->SetOnShow([this](const MessageBoxRequest &, int index) {
        if (index != 0)
            return;
        frame.Tick();
        view.m_chart.RemoveBars({bars[0]});
    });
    boxes->PlanAnswer(IDYES);
    CChangeContext context;
    const CChangeResult result = sequence.Run(Entry(), Hooks(bars[1]), context);

    EXPECT_TRUE(result.done);
    EXPECT_EQ(frame.droppedTicks, 1);
    EXPECT_EQ(frame.ranTicks, 0);
    ASSERT_EQ(erp->calls.size(), 1u);
    EXPECT_NE(erp->calls[0].find("\"SO2\""), std::string::npos) << erp->calls[0];
    EXPECT_EQ(context.bar, bars[1] - 1);
    EXPECT_EQ(view.m_chart.GetBlockUser1(context.bar), CString("SO2"));
    CServiceOrder probe;
    probe.orno = "SO2";
    ASSERT_GE(doc.m_chartOrders.FindOrder(probe), 0);
    EXPECT_EQ(probe.emno, CString("E2"));
    probe.orno = "SO3";
    ASSERT_GE(doc.m_chartOrders.FindOrder(probe), 0);
    EXPECT_EQ(probe.emno, CString("E1")) << "SO3 untouched";
}

TEST_F(ChangeSequenceTest, ItemWhoseBarWentWhileTheQuestionWasOpenIsNeitherCalledNorPutBack)
{
    boxes->SetOnShow([this](const MessageBoxRequest &, int) { view.m_chart.RemoveBars({bars[1]}); });
    boxes->PlanAnswer(IDYES);
    CChangeContext context;
    const CChangeResult result = sequence.Run(Entry(), Hooks(bars[1]), context);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.stop, ChangeStop::ItemGone);
    EXPECT_TRUE(erp->calls.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"read", "rules", "end not done busy 1"}));
    EXPECT_EQ(frame.busy.Get(), 0);
}

TEST_F(ChangeSequenceTest, WriteFailureAfterADoneCallIsToldOnceAndTheChartKeepsTheErpState)
{
    // This document has no database: both the write and the read-backs fail.
    erp->recordText = OrderText("E2", At(2024, 5, 15, 12, 30), At(2024, 5, 15, 14, 30));
    CChangeEntry entry = Entry();
    entry.doneSteps = {ChangeDoneStep::Chart, ChangeDoneStep::Write, ChangeDoneStep::ReadBacks, ChangeDoneStep::List};
    entry.readBacks = ReadBackOrderActivities | ReadBackOrderAssignments;
    boxes->PlanAnswer(IDYES);
    CChangeContext context;
    const CChangeResult result = sequence.Run(entry, Hooks(bars[1]), context);
    EXPECT_TRUE(result.done);
    EXPECT_TRUE(result.writeFailed);
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[1].find("Reload All Data"), std::string::npos);
    CServiceOrder probe;
    probe.orno = "SO2";
    ASSERT_GE(doc.m_chartOrders.FindOrder(probe), 0);
    EXPECT_EQ(probe.emno, CString("E2")) << "the document keeps what the ERP returned";
}

// An item command's entry (Interrupt): no question, the order's bar renumbered while the
// ERP works on the call; the bar found again by its keys is the one that leaves the chart
// for the queue, with its list element and a queue row, by the sequence's one update.
TEST_F(ChangeSequenceTest, ItemCommandMovesTheBarFoundAgainAfterTheCallToTheQueue)
{
    erp->returnValue = "1";
    erp->onCall = [this] { view.m_chart.RemoveBars({bars[0]}); };
    FakeQueueList queue;
    CChangeSequence commands(view.m_chart, doc, &frame.busy, &queue);
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    entry.ruleChecks = false;
    entry.erpFunction = ChangeErpFunction::InterruptOrder;
    entry.doneValues = {1};
    entry.rebuild = false;
    entry.shown = {};
    entry.doneSteps = {};
    CChangeHooks hooks;
    hooks.readItem = [this](CChangeContext &context) {
        context.bar = bars[1];
        view.m_chart.GetOrderFromBar(bars[1], context.order);
        context.itemFlag = 1;
        return true;
    };
    hooks.afterDone = [&](CChangeContext &context) {
        log.push_back("done busy " + std::to_string(frame.busy.Get()));
        commands.Show(entry, ChangeShown::MovedToQueue, context);
    };
    CChangeContext context;
    const CChangeResult result = commands.Run(entry, hooks, context);

    EXPECT_TRUE(result.done);
    ASSERT_EQ(erp->calls.size(), 1u);
    EXPECT_NE(erp->calls[0].find("interruptorder(100,\"SO2\",10,1)"), std::string::npos) << erp->calls[0];
    EXPECT_TRUE(Texts().empty()) << "nothing asked";
    EXPECT_EQ(log, (std::vector<std::string>{"done busy 1"}));
    EXPECT_EQ(frame.busy.Get(), 0);
    ASSERT_EQ(view.m_chart.GetBlockCount(), 1);
    EXPECT_EQ(view.m_chart.GetBlockUser1(0), CString("SO3")) << "SO3's bar stays";
    CServiceOrder probe;
    probe.orno = "SO2";
    EXPECT_FALSE(doc.m_chartOrders.FindOrder(probe));
    probe.orno = "SO2";
    EXPECT_TRUE(doc.m_queueOrders.FindOrder(probe));
    probe.orno = "SO3";
    EXPECT_TRUE(doc.m_chartOrders.FindOrder(probe));
    ASSERT_EQ(queue.rows.size(), 1u);
    EXPECT_EQ(queue.rows[0].orno, "SO2");
}

// An answer the entry does not take as done shows nothing and moves nothing.
TEST_F(ChangeSequenceTest, ItemCommandAnsweredNotDoneChangesNothing)
{
    for (const char *answer : {"0", "-1", "-20"}) {
        erp->returnValue = answer;
        FakeQueueList queue;
        CChangeSequence commands(view.m_chart, doc, &frame.busy, &queue);
        CChangeEntry entry;
        entry.kind = ChangeItemKind::Order;
        entry.erpFunction = ChangeErpFunction::InterruptOrder;
        entry.doneValues = {1};
        entry.rebuild = false;
        entry.doneSteps = {};
        CChangeHooks hooks;
        hooks.readItem = [this](CChangeContext &context) {
            context.bar = bars[1];
            view.m_chart.GetOrderFromBar(bars[1], context.order);
            return true;
        };
        hooks.afterDone = [&](CChangeContext &context) { commands.Show(entry, ChangeShown::MovedToQueue, context); };
        CChangeContext context;
        EXPECT_FALSE(commands.Run(entry, hooks, context).done) << answer;
        EXPECT_EQ(view.m_chart.GetBlockCount(), 3) << answer;
        EXPECT_TRUE(queue.rows.empty()) << answer;
        EXPECT_EQ(frame.busy.Get(), 0);
    }
}

// An item assigned from the queue: the chart list's element takes the record or the record
// is added; a paste draws a bar on the target row only for an item the chart list did not
// hold, a drop draws one either way. Run in turn on one chart.
TEST_F(ChangeSequenceTest, BarFromTheQueueIsDrawnUnlessChartedOrOnADrop)
{
    struct Case
    {
        ChangeShown change;
        const char *orderNumber;
        int barsAfter;
    };
    const Case cases[] = {
        {ChangeShown::BarAddedUnlessCharted, "SO9", 4}, // not charted: a bar
        {ChangeShown::BarAddedUnlessCharted, "SO2", 4}, // charted: no second bar
        {ChangeShown::BarAddedEvenIfCharted, "SO2", 5}, // a drop: a second bar
    };
    CChangeEntry entry;
    entry.kind = ChangeItemKind::Order;
    for (const Case &c : cases) {
        CChangeContext context;
        context.order.orno = c.orderNumber;
        context.order.emno = "E2";
        context.order.pstm = At(2024, 5, 16, 9);
        context.order.pftm = At(2024, 5, 16, 10);
        context.newRow = 1;
        sequence.Show(entry, c.change, context);
        EXPECT_EQ(view.m_chart.GetBlockCount(), c.barsAfter) << c.orderNumber;
        EXPECT_EQ(view.m_chart.GetBlockRow(view.m_chart.m_currentBar), 1) << c.orderNumber;
        CServiceOrder probe;
        probe.orno = c.orderNumber;
        ASSERT_TRUE(doc.m_chartOrders.FindOrder(probe)) << c.orderNumber;
        EXPECT_EQ(probe.emno, CString("E2")) << c.orderNumber << ": the list's element takes the record";
    }
    EXPECT_EQ(doc.m_chartOrders.GetCount(), 4);
}
