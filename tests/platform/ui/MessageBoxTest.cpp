#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CQtMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CResources::Instance().SetString(AFX_IDS_APP_TITLE, "Test Title ");
        CMessageBoxService::Install(m_scripted);
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    std::shared_ptr<CScriptedMessageBox> m_scripted = std::make_shared<CScriptedMessageBox>();
};

TEST_F(MessageBoxTest, ScriptedAnswererRecordsTheBoxAndGivesThePlannedAnswer)
{
    m_scripted->PlanAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox("Delete it?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("Done."), IDOK) << "unplanned: the first button";

    ASSERT_EQ(m_scripted->Count(), 2);
    const MessageBoxRequest first = m_scripted->Requests().front().request;
    EXPECT_EQ(first.text, CString("Delete it?"));
    EXPECT_EQ(first.caption, CString("Test Title "));
    EXPECT_EQ(first.Buttons(), MB_YESNO);
    EXPECT_EQ(first.Icon(), MB_ICONQUESTION);
}

TEST_F(MessageBoxTest, OnShowHookRunsWhileTheBoxIsOpenAndMayShowAnother)
{
    // The hook sees each box before its answer is given; a box it shows itself is
    // answered first and recorded after the one that is still open.
    std::vector<std::pair<CString, int>> seen;
    m_scripted->SetOnShow([&](const MessageBoxRequest &request, int index) {
        seen.emplace_back(request.text, index);
        if (index == 0) {
            EXPECT_EQ(AfxMessageBox("Nested", MB_YESNO), IDNO) << "answered first, so it takes the first answer";
        }
    });
    m_scripted->PlanAnswer(IDNO);
    m_scripted->PlanAnswer(IDYES);
    EXPECT_EQ(AfxMessageBox("Save it?", MB_YESNO), IDYES);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, CString("Save it?"));
    EXPECT_EQ(seen[1].first, CString("Nested"));
    EXPECT_EQ(seen[1].second, 1);

    m_scripted->Clear();
    AfxMessageBox("After clear");
    EXPECT_EQ(seen.size(), 2u) << "Clear removes the hook";
}

TEST_F(MessageBoxTest, WorkerThreadBoxIsShownOnTheUserInterfaceThread)
{
    m_scripted->PlanAnswer(IDYES);
    std::atomic<int> answer{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = AfxMessageBox("From a worker", MB_YESNO);
        done = true;
    });
    // The UI thread keeps its event loop running while the worker waits. Joining a worker
    // that still waits for this thread would hang, so a lost answer ends the test instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 60000)) << "the box never reached the UI thread";
    worker.join();

    EXPECT_EQ(answer, IDYES);
    ASSERT_EQ(m_scripted->Count(), 1);
    EXPECT_EQ(m_scripted->Last().thread, std::this_thread::get_id());
}

// Presses a key on the message box once it is open, or closes it with the close box.
void WhenBoxOpens(const std::function<void(QMessageBox *)> &action)
{
    QTimer::singleShot(0, [action] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        action(box);
    });
}

TEST(QtMessageBoxTest, EscapeAndCloseBoxAnswerNoOnAYesNoBox)
{
    CQtMessageBoxService service;
    const MessageBoxRequest request{"Save Order?", "Title", MB_YESNO | MB_ICONASTERISK, nullptr};

    WhenBoxOpens([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(service.Show(request), IDNO);

    WhenBoxOpens([](QMessageBox *box) { box->close(); });
    EXPECT_EQ(service.Show(request), IDNO);

    WhenBoxOpens([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(service.Show(request), IDYES);
}

TEST(QtMessageBoxTest, ShowsTextCaptionIconAndButtonsOfTheStyle)
{
    CQtMessageBoxService service;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    WhenBoxOpens([&](QMessageBox *box) {
        text = box->text();
        format = box->textFormat();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(service.Show({"<b>Gone?</b>", "Caption", MB_OKCANCEL | MB_ICONEXCLAMATION, nullptr}), IDCANCEL);
    EXPECT_EQ(text, QStringLiteral("<b>Gone?</b>"));
    EXPECT_EQ(format, Qt::PlainText) << "a text is shown as it is, never as markup";
    EXPECT_EQ(title, QStringLiteral("Caption"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, QMessageBox::Ok | QMessageBox::Cancel);
}

// A box with a short text is still wide enough for its whole title.
TEST(QtMessageBoxTest, AShortTextStillGivesABoxAsWideAsItsTitle)
{
    CQtMessageBoxService service;
    int width = 0;
    int needed = 0;
    WhenBoxOpens([&](QMessageBox *box) {
        width = box->width();
        needed = MessageBoxWidthForTitle(box->windowTitle(), box->font());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(service.Show({"Gone.", "Zef Service Plandora", MB_OK, nullptr}), IDOK);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(needed, QFontMetrics(bold).horizontalAdvance(QStringLiteral("Zef Service Plandora")));
    EXPECT_GE(width, needed);
}

// A non-modal box stands in front of its owner and blocks nothing; an owner that goes takes the
// box along and the asker gets the close button's answer, rather than wait for good.
TEST(QtMessageBoxTest, ANonModalBoxBelongsToItsOwnerAndAnswersWhenTheOwnerGoes)
{
    CQtMessageBoxService service;
    auto owner = std::make_unique<QWidget>();
    owner->show();
    int answer = -1;
    service.ShowNonModal({"Wait a little longer?", "Caption", MB_YESNO | MB_ICONASTERISK, owner.get()},
                         [&](int given) { answer = given; });
    QMessageBox *box = owner->findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr) << "the box is not the owner's";
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isWindow());
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(answer, -1);
    owner.reset();
    EXPECT_EQ(answer, IDNO);

    // Answered by its button, the box answers once.
    owner = std::make_unique<QWidget>();
    owner->show();
    int answers = 0;
    service.ShowNonModal({"Go on?", "Caption", MB_YESNO, owner.get()}, [&](int given) {
        answer = given;
        ++answers;
    });
    box = owner->findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
    owner.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(answer, IDYES);
    EXPECT_EQ(answers, 1);
}

} // namespace
