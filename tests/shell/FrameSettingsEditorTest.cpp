// View or Modify User Settings and Colors in the main frame on the small demo company, on
// each engine: the sheet runs under the busy count; only a stored record re-checks the
// selection bar and offers to refresh the data, Colors asks nothing, and OK gives the queue
// the stored sort back unless the planner saved his own or the sheet changes it.
#include "board/CPlandoraView.h"
#include "dialogs/CSheetMain.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/WindowConstants.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The order columns the sort tests use (sort field + 2).
constexpr int ConfigurationColumn = 3;
constexpr int CityColumn = 9;
constexpr int ZipCodeColumn = 10;

class FrameSettingsEditor : public DemoBoardTest
{
protected:
    // The frame made with its selection bar; ShowBoard starts the views.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
        m_frame->GetSelectionBar().SetDocument(&m_doc);
        m_frame->GetSelectionBar().ShowForOrdersByEngineer();
    }
    void AdjustDocument() override
    {
        m_doc.m_settings.scse = "";
        ASSERT_TRUE(m_doc.m_dataAccess.Update(m_doc.m_settings));
        m_doc.m_settingsList.AddSettings(m_doc.m_settings);
    }

    // Runs a frame command; whileOpen acts on the sheet it opens.
    void Run(int command, const std::function<void(CSheetMain &)> &whileOpen)
    {
        QObject call;
        bool opened = false;
        QTimer::singleShot(0, &call, [&] {
            auto *sheet = dynamic_cast<CSheetMain *>(CWnd::FromWidget(QApplication::activeModalWidget()));
            ASSERT_NE(sheet, nullptr);
            opened = true;
            m_busyInSheet = m_frame->m_busy.Get();
            whileOpen(*sheet);
        });
        EXPECT_TRUE(m_frame->OnCmdMsg(command, CN_COMMAND));
        EXPECT_TRUE(opened);
        EXPECT_EQ(0, m_frame->m_busy.Get());
    }
    static void Press(CWnd &window, int id) { qobject_cast<QAbstractButton *>(window.GetDlgItemWidget(id))->click(); }

    // The board as the start-up leaves it: both views made, the settings applied once, the
    // order queue filled and sorted by the settings.
    CListCtrlView &ShowBoard()
    {
        StartViews(*m_frame);
        CListCtrlView &queue = *m_frame->GetQueueView();
        m_frame->GetWidget()->resize(1600, 900);
        m_frame->GetWidget()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_frame->GetWidget()));
        return queue;
    }
    // Picks a menu item of the frame; whileOpen acts on the modal window it opens.
    void PickMenuItem(int command, const std::function<void(QWidget &)> &whileOpen)
    {
        QObject call;
        bool opened = false;
        QTimer::singleShot(0, &call, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            opened = true;
            whileOpen(*modal);
        });
        m_frame->UpdateCommandUI();
        QAction *item = m_frame->FindCommandAction(command);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        EXPECT_TRUE(opened);
    }
    static void Click(CWnd &window, int id) { QTest::mouseClick(window.GetDlgItemWidget(id), Qt::LeftButton); }
    // Steps through a combo's list with the arrow keys until the entry shows.
    static void ChooseByKeys(QComboBox &combo, const QString &entry)
    {
        combo.setFocus();
        const Qt::Key key = combo.findText(entry) > combo.currentIndex() ? Qt::Key_Down : Qt::Key_Up;
        for (int step = 0; step < combo.count() && combo.currentText() != entry; ++step)
            QTest::keyClick(&combo, key);
        ASSERT_EQ(entry, combo.currentText());
    }
    static void ClickHeader(CListCtrlView &queue, int column)
    {
        QHeaderView *header = queue.GetListCtrl().GetListWidget()->horizontalHeader();
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }
    static std::vector<CString> Texts(CListCtrlView &queue, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < queue.GetItemCount(); ++row)
            texts.push_back(queue.GetListCtrl().GetItemText(row, column));
        return texts;
    }
    // Whether the rows run in ascending order of a code column, and not by chance.
    static bool SortedBy(CListCtrlView &queue, int column)
    {
        const std::vector<CString> texts = Texts(queue, column);
        return std::is_sorted(texts.begin(), texts.end(),
                              [](const CString &a, const CString &b) { return a.Str() < b.Str(); });
    }

    int m_busyInSheet = -1;
};

TEST_P(FrameSettingsEditor, UserSettingsRechecksTheBarAndAsksOnlyAfterASave)
{
    CCheckComboBox &centres = m_frame->GetSelectionBar().GetCenterCombo();
    ASSERT_GT(centres.GetCount(), 0);
    ASSERT_EQ(0, centres.GetCheck(0));

    Run(ID_USER_SETTINGS, [](CSheetMain &sheet) {
        EXPECT_EQ(6, sheet.GetPageCount());
        Press(sheet, IDCANCEL);
    });
    EXPECT_EQ(1, m_busyInSheet);
    EXPECT_EQ(0, m_boxes->Count()) << "Cancel asks nothing";

    m_boxes->PlanAnswer(IDNO);
    Run(ID_USER_SETTINGS, [](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSelection));
        auto *list = qobject_cast<QListWidget *>(sheet.m_pageSelection.GetDlgItemWidget(IDC_PAGE_SELECTION_CENTRES));
        list->item(0)->setCheckState(Qt::Checked);
        Press(sheet, IDOK);
    });
    ASSERT_EQ(1, m_boxes->Count());
    EXPECT_EQ("Do you want to refresh the data?", m_boxes->Last().request.text.Str());
    EXPECT_EQ(unsigned(MB_ICONINFORMATION), m_boxes->Last().request.Icon());
    EXPECT_EQ(unsigned(MB_YESNO), m_boxes->Last().request.Buttons());
    EXPECT_FALSE(m_doc.m_settings.scse.IsEmpty());
    EXPECT_EQ(1, centres.GetCheck(0)) << "the bar shows the stored centres";
}

TEST_P(FrameSettingsEditor, ColorsShowsTheThreeColourPagesAndAsksNothing)
{
    m_frame->UpdateCommandUI();
    for (int id : {ID_USER_SETTINGS, ID_COLORS}) {
        ASSERT_NE(m_frame->FindCommandAction(id), nullptr) << id;
        EXPECT_TRUE(m_frame->FindCommandAction(id)->isEnabled()) << id;
    }
    Run(ID_COLORS, [](CSheetMain &sheet) {
        EXPECT_EQ(3, sheet.GetPageCount());
        Press(sheet, IDOK);
    });
    EXPECT_EQ(1, m_busyInSheet);
    EXPECT_EQ(0, m_boxes->Count());
}

// A sort chosen with Sort Unassigned View lives in memory until Save current User Settings:
// OK on either sheet gives the queue the stored sort field back, the saved one once it is
// saved, and the one the sheet chose when it changes it.
TEST_P(FrameSettingsEditor, OkSortsTheQueueByTheStoredSortUnlessTheSheetChangesIt)
{
    CListCtrlView &queue = ShowBoard();
    ASSERT_EQ(ViewMode::OrdersByEngineer, m_frame->m_viewMode);
    ASSERT_GT(queue.GetItemCount(), 3);
    ASSERT_TRUE(SortedBy(queue, ConfigurationColumn));
    ASSERT_FALSE(SortedBy(queue, ZipCodeColumn)) << "the demo queue must tell the sorts apart";
    ASSERT_FALSE(SortedBy(queue, CityColumn));

    struct Case
    {
        const char *name;
        int command;
        bool saved;                  // Save current User Settings after the sort
        const char *sortFieldChosen; // in the sheet's order sort list; nullptr: left alone
        int sortedColumn;
    };
    const Case cases[] = {
            {"OK on the settings sheet", ID_USER_SETTINGS, false, nullptr, ConfigurationColumn},
            {"OK on the colour pages", ID_COLORS, false, nullptr, ConfigurationColumn},
            {"OK after the sort was saved", ID_USER_SETTINGS, true, nullptr, ZipCodeColumn},
            {"a sort field chosen in the sheet", ID_USER_SETTINGS, false, "City", CityColumn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The planner sorts by zip code with Sort Unassigned View.
        PickMenuItem(ID_SORT_UNASSIGNED_VIEW, [](QWidget &modal) {
            CWnd &dialog = *CWnd::FromWidget(&modal);
            ChooseByKeys(*qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(IDC_SORT_FIELD)), "Zip Code");
            Click(dialog, IDOK);
        });
        ASSERT_TRUE(SortedBy(queue, ZipCodeColumn));
        if (c.saved) {
            m_frame->UpdateCommandUI();
            QAction *save = m_frame->FindCommandAction(ID_SAVE_USER_SETTINGS);
            ASSERT_TRUE(save && save->isEnabled());
            save->trigger();
        }
        if (c.command == ID_USER_SETTINGS)
            m_boxes->PlanAnswer(IDYES); // refresh the data
        PickMenuItem(c.command, [&](QWidget &modal) {
            auto &sheet = *dynamic_cast<CSheetMain *>(CWnd::FromWidget(&modal));
            if (c.sortFieldChosen) {
                ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageOrder));
                ChooseByKeys(*qobject_cast<QComboBox *>(sheet.m_pageOrder.GetDlgItemWidget(IDC_ORDER_SORT_ORDERS)),
                             c.sortFieldChosen);
            }
            Click(sheet, IDOK);
        });
        // The colour pages do not refill the queue; the next fill sorts as the settings say.
        if (c.command == ID_COLORS)
            queue.FillOrders();
        EXPECT_TRUE(SortedBy(queue, c.sortedColumn)) << c.sortedColumn;
        EXPECT_EQ(c.sortedColumn, CListCtrlView::CurrentSortColumn());
    }

    // A header click outlives OK too while the sort field stays.
    ClickHeader(queue, ZipCodeColumn);
    ASSERT_TRUE(SortedBy(queue, ZipCodeColumn));
    m_boxes->PlanAnswer(IDYES);
    PickMenuItem(ID_USER_SETTINGS, [](QWidget &modal) { Click(*CWnd::FromWidget(&modal), IDOK); });
    EXPECT_TRUE(SortedBy(queue, ZipCodeColumn));
    EXPECT_EQ(CString("7"), m_doc.m_settings.dsuo) << "City, as chosen in the sheet";
}

// On a laptop's screen the sheet fits and the Selection page shows every item of its four
// lists whole, for codes and descriptions as long as the ERP's tables take them (a code of
// six characters, three for an area and four for a skill, and a description of thirty), also
// while a list scrolls.
TEST_P(FrameSettingsEditor, TheSelectionPageShowsWholeItemsOnALaptopScreen)
{
    const QSize screen(1366, 768);
    m_frame->GetWidget()->resize(screen);
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(10 + i);
        CServiceCenter centre;
        centre.cwoc = ("SCRT" + n).c_str();
        centre.dsca = "Service centre Rotterdam-Noord";
        m_doc.m_serviceCenters.AddCenter(centre);
        CServiceArea area;
        area.csar = ("R" + n).c_str();
        area.dsca = "Rotterdam-Noord harbour area 1";
        area.cwoc = centre.cwoc;
        m_doc.m_serviceAreas.AddArea(area);
        CSkill skill;
        skill.code = ("HV" + n).c_str();
        skill.description = "Heating, ventilation & cooling";
        m_doc.m_skills.AddSkill(skill);
        CAvailabilityType type;
        type.code = ("STBY" + n).c_str();
        type.description = "Stand-by outside working hours";
        m_doc.m_availabilityTypes.AddType(type);
    }
    Run(ID_USER_SETTINGS, [&](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSelection));
        QApplication::processEvents();
        const QWidget *window = sheet.GetWidget()->window();
        EXPECT_LE(window->frameGeometry().width(), screen.width());
        EXPECT_LE(window->frameGeometry().height(), screen.height());
        for (const int id : {IDC_PAGE_SELECTION_CENTRES, IDC_PAGE_SELECTION_AREAS, IDC_PAGE_SELECTION_SKILLS,
                             IDC_PAGE_SELECTION_AVAILABILITY}) {
            auto *list = qobject_cast<QListWidget *>(sheet.m_pageSelection.GetDlgItemWidget(id));
            ASSERT_NE(list, nullptr);
            list->doItemsLayout();
            EXPECT_GT(list->count(), 12) << "list " << id;
            EXPECT_TRUE(list->verticalScrollBar()->isVisible()) << "list " << id << " scrolls";
            EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width())
                << "list " << id << " cuts its widest item";
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "list " << id;
        }
        Press(sheet, IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, FrameSettingsEditor, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
