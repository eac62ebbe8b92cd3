#include "appui/ShowMessage.h"

#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class ShowMessageTest : public ::testing::Test
{
protected:
    void SetUp() override { CMessageBoxService::Install(m_boxes); }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    std::shared_ptr<CScriptedMessageBox> m_boxes = std::make_shared<CScriptedMessageBox>();
};

TEST_F(ShowMessageTest, IconFollowsTheKindAndButtonsStayTheCallers)
{
    const struct
    {
        int kind;
        unsigned icon;
    } cases[] = {
        {MessageKindError, MB_ICONHAND},
        {MessageKindWarning, MB_ICONEXCLAMATION},
        {MessageKindInformation, MB_ICONASTERISK},
        {MessageKindQuestion, MB_ICONQUESTION},
        {7, 0},
        {-1, 0},
    };
    for (const auto &c : cases) {
        m_boxes->Clear();
        m_boxes->PlanAnswer(IDNO);
        EXPECT_EQ(ShowMessage("Text", c.kind, MB_YESNO), IDNO) << c.kind;
        const MessageBoxRequest shown = m_boxes->Last().request;
        EXPECT_EQ(shown.Icon(), c.icon) << c.kind;
        EXPECT_EQ(shown.Buttons(), MB_YESNO) << c.kind;
        EXPECT_TRUE(shown.style & MB_TASKMODAL) << c.kind;
        EXPECT_EQ(shown.owner, nullptr) << c.kind;
    }
}

TEST_F(ShowMessageTest, TrailingWhiteSpaceIsRemovedAndTheCaptionIsTheApplicationTitle)
{
    ShowMessage("  Order not saved. \t \r\n", MessageKindWarning, MB_OK);
    EXPECT_EQ(m_boxes->Last().request.text, CString("  Order not saved."));
    EXPECT_EQ(m_boxes->Last().request.caption, CString("Zef Service Plandora "));
}

TEST_F(ShowMessageTest, ShowMessageIdShowsTheStringOfTheTable)
{
    m_boxes->PlanAnswer(IDYES);
    EXPECT_EQ(ShowMessageId(IDS_SAVE_ORDER, MessageKindInformation, MB_YESNO), IDYES);
    EXPECT_EQ(m_boxes->Last().request.text, CString("Save Order?"));
}

TEST_F(ShowMessageTest, WorkerThreadMessageIsAnsweredOnTheUserInterfaceThread)
{
    m_boxes->PlanAnswer(IDNO);
    std::atomic<int> answer{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = ShowMessage("The task is not yet complete.\nWait a little longer?", MessageKindInformation, MB_YESNO);
        done = true;
    });
    // Joining a worker that still waits for this thread would hang.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 60000)) << "the box never reached the UI thread";
    worker.join();
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(m_boxes->Last().thread, std::this_thread::get_id());
}

} // namespace
