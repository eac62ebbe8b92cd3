// The places of the board that show a user-visible text show the language's text, as its
// language library gives it: one case per place, with the strings swapped in, how the board
// is made to show them and the texts it must show. The places here need neither a database
// nor a program beside the board; those that do keep their case beside their own fixture.
#include "BarTestSupport.h"

#include "board/CChangeEntryMoves.h"
#include "model/CServiceActivity.h"
#include "model/ViewMode.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CMenu.h"
#include "queue/CFilterConditionDlg.h"
#include "res/Resource.h"
#include "shell/CLoginDlg.h"
#include "tests/board/BoardTestSupport.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/services/AssistantResultPieces.h"
#include "tests/support/LanguageStrings.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kShift = 1;

// A menu as the board tracked it: each item's command id (-1 for a submenu) and text, by
// position.
struct TrackedMenu
{
    std::vector<int> ids;
    std::vector<std::string> texts;

    std::string TextOf(int id) const
    {
        const auto it = std::find(ids.begin(), ids.end(), id);
        return it == ids.end() ? "no item " + std::to_string(id) : texts[static_cast<std::size_t>(it - ids.begin())];
    }
    // The item right before the command's.
    std::string TextBefore(int id) const
    {
        const auto it = std::find(ids.begin(), ids.end(), id);
        return it == ids.end() || it == ids.begin() ? "nothing before " + std::to_string(id)
                                                    : texts[static_cast<std::size_t>(it - ids.begin()) - 1];
    }
};

// The board view's fixture pins Berlin time for the whole process; the tests of this
// program that run after one of these get back the zone they started with.
struct KeptTimeZone
{
    ScopedTimeZone zone;
};

class LanguageTextsTest;
using Place = LanguageCase<LanguageTextsTest>;

// The board view with one engineer row, the selection and availability bars on a window of
// their own, one document without start-up with small reference lists for all of them, and
// scripted message boxes.
class LanguageTextsTest : private KeptTimeZone, public BoardViewTest, public ::testing::WithParamInterface<Place>
{
public:
    using BoardViewTest::AddActivity;
    using BoardViewTest::AddOrder;
    using BoardViewTest::BarPoint;
    using BoardViewTest::doc;
    using BoardViewTest::EmptyPoint;
    using BoardViewTest::Reset;
    using BoardViewTest::view;

    void SetUp() override
    {
        BoardViewTest::SetUp();
        if (HasFatalFailure())
            return;
        FillReferenceLists(doc);
        boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(boxes);
        ASSERT_TRUE(host.Create(nullptr, 0, QRect(0, 0, 1200, 80)));
        ASSERT_TRUE(selectionBar.Create(&host, IDD_SELECTION_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
        selectionBar.SetDocument(&doc);
        ASSERT_TRUE(availabilityBar.Create(&host, IDD_AVAILABILITY_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR));
        availabilityBar.SetDocument(&doc);
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    // A right press at p on the chart, then the menu message; the menu the board tracked.
    std::optional<TrackedMenu> RightClick(QPoint p)
    {
        std::optional<TrackedMenu> tracked;
        CMenu::SetTrackHook([&tracked](CMenu &menu, QPoint) {
            tracked.emplace();
            for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
                tracked->ids.push_back(menu.GetMenuItemID(pos));
                tracked->texts.push_back(menu.GetMenuString(pos, MF_BYPOSITION).Str());
            }
            return 0;
        });
        view.OnGanttMouseDown(2, 0, p.x(), p.y());
        view.OnContextMenu(&view, 700, 300);
        CMenu::SetTrackHook(nullptr);
        return tracked;
    }
    // A press with Shift on a bar: the start of a drag to the queue.
    void PressToDrag(int bar)
    {
        const QPoint p = BarPoint(bar);
        view.OnGanttMouseDown(1, kShift, p.x(), p.y());
    }
    // The text of the one message box shown since the last look, or how many there were.
    std::string TheOneBox()
    {
        const int count = boxes->Count();
        const std::string text = count == 1 ? boxes->Last().request.text.Str() : std::to_string(count) + " boxes";
        boxes->Clear();
        return text;
    }

    std::shared_ptr<CScriptedMessageBox> boxes;
    CWnd host;
    CSelectionBar selectionBar;
    CAvailabilityBar availabilityBar;
};

const Place places[] = {
    {"ContextMenuOverlappedTitleAndScheduleNewActivity",
     {{IDS_OVERLAPPED_ORDERS, "Überlappende Aufträge"}, {IDS_SCHEDULE_NEW_ACTIVITY, "Neue Tätigkeit planen"}},
     [](LanguageTextsTest &t, ShownTexts &shown) {
         const int bar = t.AddOrder("SO1", 10, At(2024, 5, 15, 9), At(2024, 5, 15, 12));
         std::optional<TrackedMenu> menu = t.RightClick(t.BarPoint(bar));
         ASSERT_TRUE(menu);
         // The submenu of the bars the pressed one overlaps comes right before Engineers.
         shown.push_back(menu->TextBefore(ID_ENGINEERS));
         t.Reset(ViewMode::ActivitiesByEngineer);
         menu = t.RightClick(t.EmptyPoint());
         ASSERT_TRUE(menu);
         shown.push_back(menu->TextOf(ID_SCHEDULE_NEW_ORDER));
     },
     {"Überlappende Aufträge", "Neue Tätigkeit planen"}},
    // The moves that check the overlap first: orders by configuration, activities by
    // object, planned activities.
    {"MoveProgressTexts",
     {{IDS_CHECKING_OVERLAP, "Prüfe Überlappung"}, {IDS_SAVING_ORDER, "Speichere Auftrag"}},
     [](LanguageTextsTest &, ShownTexts &shown) {
         const CChangeEntry order = MoveChangeEntry(ViewMode::OrdersByConfiguration, false);
         const CChangeEntry activity = MoveChangeEntry(ViewMode::ActivitiesByObject, false);
         const CChangeEntry planned = MoveChangeEntry(ViewMode::PlannedActivitiesByObject, true);
         shown = {order.progressText.Str(), order.progressStepText.Str(), activity.progressText.Str(),
                  planned.progressText.Str()};
     },
     {"Prüfe Überlappung", "Speichere Auftrag", "Prüfe Überlappung", "Prüfe Überlappung"}},
    {"AssistantAnswerReadersFailures",
     {{IDS_ZEF_ANSWER_NOT_ENDED, "kein Ende nach %d Teilen"}, {IDS_ZEF_ANSWER_NOT_TEXT, "die Antwort ist kein Text"}},
     [](LanguageTextsTest &, ShownTexts &shown) {
         auto endless = std::make_shared<PieceObject>();
         endless->endless = true;
         endless->pieces = {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1\n"};
         const ReadOutcome notEnded = ReadAll(endless);
         auto number = std::make_shared<PieceObject>();
         number->notText = true;
         const ReadOutcome notText = ReadAll(number);
         EXPECT_EQ(notText.last, CAssistantResultReader::Outcome::Failed);
         shown = {notEnded.error.Str(), notText.error.Str()};
     },
     {"kein Ende nach 1000 Teilen", "die Antwort ist kein Text"}},
    // The labels over the filled lists.
    {"SelectionBarLabels",
     {{IDS_LABEL_SERVICE_CENTERS, "Servicezentren"},
      {IDS_LABEL_SERVICE_AREAS, "Servicegebiete"},
      {IDS_LABEL_SKILLS, "Fähigkeiten"},
      {IDS_LABEL_CONFIGURATION, "Konfiguration"}},
     [](LanguageTextsTest &t, ShownTexts &shown) {
         RefillFor(t.selectionBar, ViewMode::OrdersByEngineer);
         for (int label : {IDC_SELECTION_CENTER_LABEL, IDC_SELECTION_AREA_LABEL, IDC_SELECTION_THIRD_LABEL})
             shown.push_back(t.selectionBar.GetDlgItemText(label).Str());
         RefillFor(t.selectionBar, ViewMode::ActivitiesByObject);
         shown.push_back(t.selectionBar.GetDlgItemText(IDC_SELECTION_THIRD_LABEL).Str());
     },
     {"Servicezentren", "Servicegebiete", "Fähigkeiten", "Konfiguration"}},
    // The platform is the item's index whatever its text.
    {"LoginPlatforms",
     {{IDS_PLATFORM_ORACLE, "Oracle-Datenbank"}, {IDS_PLATFORM_SQL_SERVER, "SQL-Server-Datenbank"}},
     [](LanguageTextsTest &, ShownTexts &shown) {
         CLoginDlg dialog;
         RunModal<CLoginDlg>(dialog, [&](CLoginDlg &d) {
             const auto *combo = qobject_cast<QComboBox *>(d.GetDlgItemWidget(IDC_LOGIN_PLATFORM));
             for (int i = 0; combo && i < combo->count(); ++i)
                 shown.push_back(combo->itemText(i).toStdString());
         });
         EXPECT_EQ(dialog.m_platform, CString("1"));
     },
     {"Oracle-Datenbank", "SQL-Server-Datenbank"}},
    // The label over the filled list, and the message on a To date before the From date.
    {"AvailabilityBarLabelAndMessage",
     {{IDS_TO_BEFORE_FROM, "Bis liegt vor Von."}, {IDS_LABEL_AVAILABILITY_TYPES, "Verfügbarkeitsarten"}},
     [](LanguageTextsTest &t, ShownTexts &shown) {
         t.availabilityBar.ShowAvailabilityTypes();
         t.boxes->Clear();
         t.availabilityBar.SetDateRange(COleDateTime(2024, 2, 10, 0, 0, 0), COleDateTime(2024, 1, 25, 0, 0, 0));
         CWnd::NotifyParent(t.availabilityBar.GetToPicker().GetWidget(), DTN_CLOSEUP);
         shown = {t.availabilityBar.GetDlgItemText(IDC_AVAILABILITY_LABEL).Str(), t.TheOneBox()};
     },
     {"Verfügbarkeitsarten", "Bis liegt vor Von."}},
    // The refusal to drag an order, then an activity, that cannot be moved.
    {"BarDragRefusals",
     {{IDS_ORDER_CANNOT_BE_MOVED, "Auftrag nicht verschiebbar."},
      {IDS_ACTIVITY_CANNOT_BE_MOVED, "Tätigkeit nicht verschiebbar."}},
     [](LanguageTextsTest &t, ShownTexts &shown) {
         t.PressToDrag(t.AddOrder("SO1", 20, At(2024, 5, 15, 9), At(2024, 5, 15, 12)));
         shown.push_back(t.TheOneBox());
         t.Reset(ViewMode::ActivitiesByEngineer);
         CServiceActivity activity;
         activity.orno = "SO2";
         activity.acln = 1;
         activity.asln = 1;
         activity.asta = 20;
         activity.emno = "E1";
         activity.pstm = activity.activityPstm = At(2024, 5, 15, 9);
         activity.pftm = activity.activityPftm = At(2024, 5, 15, 12);
         t.PressToDrag(t.AddActivity(activity));
         shown.push_back(t.TheOneBox());
         EXPECT_FALSE(t.view.m_dragging);
     },
     {"Auftrag nicht verschiebbar.", "Tätigkeit nicht verschiebbar."}},
    {"NewFiltersName",
     {{IDS_NEW_FILTER_NAME, "<Filtername hier eingeben>"}},
     [](LanguageTextsTest &t, ShownTexts &shown) {
         CFilterConditionDlg dialog(nullptr, &t.doc, ViewMode::ActivitiesByEngineer);
         RunModal<CFilterConditionDlg>(
             dialog, [&](CFilterConditionDlg &d) { shown.push_back(d.m_nameEdit.GetWindowText().Str()); });
     },
     {"<Filtername hier eingeben>"}},
};

TEST_P(LanguageTextsTest, AreTheLanguages)
{
    ExpectTheLanguagesTexts(GetParam(), *this);
}

INSTANTIATE_TEST_SUITE_P(Places, LanguageTextsTest, ::testing::ValuesIn(places),
                         [](const ::testing::TestParamInfo<Place> &info) { return std::string(info.param.what); });

// A failed ASSERT ends a test early; the language's strings end with it and leave the tests
// after it the built-in texts.
TEST(LanguageStringsScope, ClearsTheStringsWhenAnAssertionEndsTheTest)
{
    EXPECT_FATAL_FAILURE(
        {
            const LanguageStringsScope german({{IDS_OVERLAPPED_ORDERS, "Überlappende Aufträge"}});
            ASSERT_EQ(AfxLoadString(IDS_OVERLAPPED_ORDERS), CString("Overlapped Orders")) << "ends the test here";
        },
        "ends the test here");
    EXPECT_FALSE(CResources::Instance().HasLanguageStrings());
    EXPECT_EQ(AfxLoadString(IDS_OVERLAPPED_ORDERS), CString("Overlapped Orders"));
}

} // namespace
