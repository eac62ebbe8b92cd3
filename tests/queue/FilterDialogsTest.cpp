// The saved filters end to end on each database engine: the condition dialog's OK with its
// refusals and failures, the filter list's deletions and the active index, applying and
// taking off filters on the queue's rows, and Refresh.
#include "QueueCommandsFixture.h"

#include "model/CFilterConditionCopyList.h"
#include "model/CFilterConditionList.h"
#include "model/CFilterList.h"
#include "platform/grid/GridControl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CFilterConditionDlg.h"
#include "queue/CFilterListDlg.h"
#include "queue/filters/ConditionRows.h"
#include "res/Resource.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "tests/dialogs/DocumentDatabase.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using DialogAction = std::function<void(CDialog &)>;

// Runs each modal dialog that opens with the next planned action; a dialog the action left
// open is ended with IDABORT (so a test sees it stayed open).
class DialogScript
{
public:
    DialogScript()
    {
        CDialog::SetModalHook([this](CDialog &dialog) {
            ASSERT_FALSE(m_actions.empty()) << "a dialog opened without a planned action";
            DialogAction action = m_actions.front();
            m_actions.pop_front();
            QTimer::singleShot(0, &m_context, [&dialog, action] {
                action(dialog);
                if (dialog.IsWindow() && dialog.IsWindowVisible())
                    dialog.EndDialog(IDABORT);
            });
        });
    }
    ~DialogScript() { CDialog::SetModalHook(nullptr); }
    void Then(DialogAction action) { m_actions.push_back(std::move(action)); }
    bool Done() const { return m_actions.empty(); }

private:
    std::deque<DialogAction> m_actions;
    QObject m_context;
};

CConditionRow Row(const char *attribute, const char *condition, const char *value)
{
    return {attribute, condition, value};
}

// The fake main window, also recording the frame commands the queue runs.
class FilterFrame : public QueueCommandsFrame
{
public:
    bool RunFrameCommand(int commandId) override
    {
        m_frameCommands.push_back(commandId);
        return true;
    }
    std::vector<int> m_frameCommands;
};

CFilterConditionDlg &Condition(CDialog &dialog)
{
    return dynamic_cast<CFilterConditionDlg &>(dialog);
}

void SelectListRow(CDialog &dialog, int row)
{
    auto &list = dynamic_cast<CFilterListDlg &>(dialog);
    list.m_grid.SetRow(row);
    list.m_grid.SetRowSel(row);
}

class FilterDialogs : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_db = std::make_unique<DocumentDatabase>(GetParam());
        ASSERT_TRUE(m_db->IsOpen());
        Doc().m_settings.seco = "DEMO";
        Doc().m_settings.dspr = 0; // the rows keep the order of the document's list
        m_app.m_pMainWnd = &m_frame;
        m_frame.m_viewMode = ViewMode::ActivitiesByEngineer;
        m_view.SetDocument(&Doc());
        m_view.SetFrame(&m_frame);
        m_view.SetDurationUnitSource([] { return CString("h"); });
        ASSERT_TRUE(m_view.Create(nullptr, 0, QRect(0, 0, 600, 300)));
        m_view.SetupActivityColumns();
        AddActivity("SO1", 10, "AB");
        AddActivity("SO1", 20, "XABY");
        AddActivity("SO2", 10, "CD");
        m_view.FillActivities();
    }
    void TearDown() override
    {
        m_view.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        m_db.reset();
        CMessageBoxService::Install(nullptr);
    }

    CPlandoraDoc &Doc() { return m_db->Doc(); }

    // Line 10 starts on 30 September, line 20 on 1 September, both at noon.
    void AddActivity(const char *orno, int acln, const char *serviceType)
    {
        CServiceActivity activity;
        activity.orno = orno;
        activity.acln = acln;
        activity.cstp = serviceType;
        activity.asta = acln == 10 ? 5 : 10;
        activity.activityPstm = COleDateTime(2024, 9, acln == 10 ? 30 : 1, 12, 0, 0);
        Doc().m_queueActivities.AddTail(activity);
    }

    // A stored activity filter with conditions; the document's list is reloaded.
    CFilter StoreFilter(const char *name, const std::vector<CFilterCondition> &conditions = {})
    {
        CFilter filter;
        filter.fltr = name;
        EXPECT_EQ(0, Doc().m_dataAccess.InsertUpdateFilter("DEMO", 2, &filter, 1));
        CFilterConditionList list;
        for (const CFilterCondition &condition : conditions)
            list.Add(condition);
        EXPECT_EQ(1, Doc().m_dataAccess.UpdateFilterConditions(filter, CFilterConditionCopyList(list)));
        Reload();
        return filter;
    }
    static CFilterCondition Cond(int sequence, int field, int oper, const char *value)
    {
        CFilterCondition condition;
        condition.seqn = sequence;
        condition.cfld = field;
        condition.oper = oper;
        condition.valu = value;
        return condition;
    }

    void Reload() { Doc().m_dataAccess.LoadFilters(Doc().m_settings, &Doc().m_filters, 2); }

    Strings StoredNames()
    {
        CFilterList list;
        EXPECT_EQ(1, Doc().m_dataAccess.LoadFilters(Doc().m_settings, &list, 2));
        Strings names;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            names.push_back(list.GetNext(pos).fltr.Str());
        return names;
    }

    Strings StoredConditions(const CFilter &filter)
    {
        CFilterConditionList list;
        EXPECT_EQ(1, Doc().m_dataAccess.LoadFilterConditions(filter, &list));
        Strings texts;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const CFilterCondition &c = list.GetNext(pos);
            texts.push_back(std::to_string(c.seqn) + "/" + std::to_string(c.cfld) + "/" + std::to_string(c.oper) + "/"
                            + c.valu.Str());
        }
        return texts;
    }

    CFilter StoredFilter(const char *name)
    {
        CFilterList list;
        Doc().m_dataAccess.LoadFilters(Doc().m_settings, &list, 2);
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const CFilter filter = list.GetNext(pos);
            if (filter.fltr == name)
                return filter;
        }
        return CFilter();
    }

    // The order numbers and lines of the queue's rows, top to bottom.
    Strings QueueRows()
    {
        Strings rows;
        CListCtrl &list = m_view.GetListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row, 2).Str() + "/" + list.GetItemText(row, 3).Str());
        return rows;
    }

    std::vector<int> Messages()
    {
        std::vector<int> ids;
        for (const CScriptedMessageBox::Shown &shown : m_boxes->Requests())
            ids.push_back(MessageId(shown.request.text.Str()));
        return ids;
    }
    static int MessageId(const std::string &text)
    {
        for (int id : {IDS_FILTER_NAME_EXISTS, IDS_FILTER_NO_CONDITION, IDS_FILTER_CONDITIONS_NOT_SAVED,
                       IDS_STATUS_NOT_VALID, IDS_VALUE_TOO_LONG, IDS_NO_MORE_FILTERS,
                       IDS_FILTER_IN_USE, IDS_DATE_TIME_NOT_VALID, IDS_CONDITION_NOT_CORRECT}) {
            std::string known = AfxLoadString(id).Str();
            while (!known.empty() && known.back() == ' ')
                known.pop_back();
            if (text == known)
                return id;
        }
        return 0;
    }

    // Runs the condition dialog for a new filter (or the filter given, in edit mode).
    int RunConditionDialog(const std::function<void(CFilterConditionDlg &)> &whileOpen, const CFilter *edited = nullptr)
    {
        CFilterConditionDlg dialog(nullptr, &Doc(), ViewMode::ActivitiesByEngineer);
        if (edited) {
            dialog.m_mode = CFilterConditionDlg::ModeEdit;
            dialog.m_filter = *edited;
        }
        return RunModal<CFilterConditionDlg>(dialog, whileOpen);
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<DocumentDatabase> m_db;
    CWinApp m_app;
    FilterFrame m_frame;
    CListCtrlView m_view;
};

void SetName(CFilterConditionDlg &dialog, const char *name)
{
    dialog.m_nameEdit.SetWindowText(name);
}

// --- The condition dialog's OK ------------------------------------------------------------------

TEST_P(FilterDialogs, DuplicateNameIsRefusedAndNothingIsWritten)
{
    StoreFilter("Taken", {Cond(1, 5, 0, "AB")});
    const int result = RunConditionDialog([](CFilterConditionDlg &d) {
        SetName(d, "Taken");
        d.SetGridRow(1, Row("Service Type", "Is exactly", "CD"));
        Press(d, IDOK);
    });
    EXPECT_EQ(IDABORT, result) << "stays open";
    EXPECT_EQ((std::vector<int>{IDS_FILTER_NAME_EXISTS}), Messages());
    EXPECT_EQ((Strings{"Taken"}), StoredNames());
    EXPECT_EQ((Strings{"1/5/0/AB"}), StoredConditions(StoredFilter("Taken")));
}

TEST_P(FilterDialogs, NoConditionThenAConditionStoresOneFilter)
{
    int savedKey = 0;
    const int result = RunConditionDialog([&](CFilterConditionDlg &d) {
        SetName(d, "Mine");
        Press(d, IDOK);
        ASSERT_TRUE(d.IsWindow());
        EXPECT_EQ(1, d.m_grid.GetRow());
        EXPECT_EQ(1, d.m_grid.GetCol());
        EXPECT_TRUE(StoredNames().empty()) << "no name without a condition";
        d.SetGridRow(1, Row("Service Type", "Contains", "AB"));
        Press(d, IDOK);
        savedKey = d.GetSavedKey();
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<int>{IDS_FILTER_NO_CONDITION}), Messages());
    EXPECT_EQ((Strings{"Mine"}), StoredNames());
    EXPECT_EQ(StoredFilter("Mine").cflt, savedKey);
    EXPECT_EQ((Strings{"1/5/8/AB"}), StoredConditions(StoredFilter("Mine")));
}

TEST_P(FilterDialogs, FailedSaveStaysOpenKeepsTheOldConditionsAndARetryIsNoDuplicate)
{
    // Two conditions on one attribute cannot both be stored any more.
    const CFilter stored = StoreFilter("F", {Cond(1, 5, 0, "AB")});
    m_db->Exec("CREATE UNIQUE INDEX filterconditions_one_field ON FilterConditions (cflt, cfld)");
    const int edited = RunConditionDialog(
        [](CFilterConditionDlg &d) {
            d.SetGridRow(1, Row("Service Type", "Is exactly", "CD"));
            d.SetGridRow(2, Row("Service Type", "Is not", "EF"));
            Press(d, IDOK);
        },
        &stored);
    EXPECT_EQ(IDABORT, edited);
    EXPECT_EQ((std::vector<int>{IDS_FILTER_CONDITIONS_NOT_SAVED}), Messages());
    EXPECT_EQ((Strings{"1/5/0/AB"}), StoredConditions(stored));

    // A new filter whose conditions failed keeps its key: the second OK stores it once,
    // without calling its own name taken.
    m_boxes->Clear();
    const int created = RunConditionDialog([](CFilterConditionDlg &d) {
        SetName(d, "New");
        d.SetGridRow(1, Row("Service Type", "Is exactly", "CD"));
        d.SetGridRow(2, Row("Service Type", "Is not", "EF"));
        Press(d, IDOK);
        ASSERT_TRUE(d.IsWindow());
        d.SetGridRow(2, Row("Activity", "Is exactly", "10"));
        Press(d, IDOK);
    });
    EXPECT_EQ(IDOK, created);
    EXPECT_EQ((std::vector<int>{IDS_FILTER_CONDITIONS_NOT_SAVED}), Messages());
    EXPECT_EQ((Strings{"F", "New"}), StoredNames());
    EXPECT_EQ((Strings{"1/5/0/CD", "2/1/0/10"}), StoredConditions(StoredFilter("New")));

    // Cancel after a failed save takes back the filter the dialog inserted.
    m_boxes->Clear();
    RunConditionDialog([](CFilterConditionDlg &d) {
        SetName(d, "Orphan");
        d.SetGridRow(1, Row("Service Type", "Is exactly", "CD"));
        d.SetGridRow(2, Row("Service Type", "Is not", "EF"));
        Press(d, IDOK);
        Press(d, IDCANCEL);
    });
    EXPECT_EQ((Strings{"F", "New"}), StoredNames());
}

TEST_P(FilterDialogs, RenameChecksOtherFiltersOnly)
{
    StoreFilter("Other", {Cond(1, 5, 0, "AB")});
    const CFilter mine = StoreFilter("Mine", {Cond(1, 5, 0, "CD")});
    RunConditionDialog(
        [](CFilterConditionDlg &d) {
            EXPECT_EQ("Service Type", d.GetGridRows()[0].attribute.Str()) << "stored rows loaded";
            SetName(d, "Other");
            Press(d, IDOK);
            ASSERT_TRUE(d.IsWindow());
            SetName(d, "Renamed");
            Press(d, IDOK);
        },
        &mine);
    EXPECT_EQ((std::vector<int>{IDS_FILTER_NAME_EXISTS}), Messages());
    EXPECT_EQ((Strings{"Other", "Renamed"}), StoredNames());
    EXPECT_EQ((Strings{"Other", "Renamed"}), [&] {
        Strings names;
        for (POSITION pos = Doc().m_filters.GetHeadPosition(); pos;)
            names.push_back(Doc().m_filters.GetNext(pos).fltr.Str());
        return names;
    }()) << "the document's list follows a rename";
}

// The other filters' names cannot be read while the planner renames: the dialog stays
// open without a message (the name is not said to be taken), nothing is stored, and once
// the filters can be read again the same OK renames.
TEST_P(FilterDialogs, ARenameWhoseNameCannotBeCheckedStaysOpenAndStoresNothing)
{
    StoreFilter("Other", {Cond(1, 5, 0, "AB")});
    const CFilter mine = StoreFilter("Mine", {Cond(1, 5, 0, "CD")});
    const int result = RunConditionDialog(
        [this, &mine](CFilterConditionDlg &d) {
            SetName(d, "Renamed");
            d.SetGridRow(1, Row("Service Type", "Is exactly", "EF"));
            m_db->Exec("ALTER TABLE Filters RENAME TO Filters_away");
            Press(d, IDOK);
            m_db->Exec("ALTER TABLE Filters_away RENAME TO Filters");
            ASSERT_TRUE(d.IsWindow()) << "stays open";
            EXPECT_EQ(0, m_boxes->Count()) << "no message";
            EXPECT_EQ((Strings{"Other", "Mine"}), StoredNames()) << "no rename stored";
            EXPECT_EQ((Strings{"1/5/0/CD"}), StoredConditions(mine)) << "nor the conditions";
            Press(d, IDOK);
        },
        &mine);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(0, m_boxes->Count());
    EXPECT_EQ((Strings{"Other", "Renamed"}), StoredNames());
    EXPECT_EQ((Strings{"1/5/0/EF"}), StoredConditions(mine));
}

TEST_P(FilterDialogs, ValuesOfThirtyCharactersRoundTripLongerOnesAreRefused)
{
    const char *thirty = "Größe über Maß, Ärger & Öl 123"; // 30 characters, more bytes
    ASSERT_EQ(30, CharacterCount(thirty));
    const CFilter stored = StoreFilter("F", {Cond(1, 2, 8, "old")});
    RunConditionDialog(
        [](CFilterConditionDlg &d) {
            d.SetGridRow(1, Row("Description", "Contains", "Größe über Maß, Ärger & Öl 1234"));
            Press(d, IDOK);
            ASSERT_TRUE(d.IsWindow());
            EXPECT_EQ(1, d.m_grid.GetRow()) << "kept on the bad row";
        },
        &stored);
    EXPECT_EQ((std::vector<int>{IDS_VALUE_TOO_LONG}), Messages());
    EXPECT_EQ((Strings{"1/2/8/old"}), StoredConditions(stored));

    const int result = RunConditionDialog(
        [thirty](CFilterConditionDlg &d) {
            d.SetGridRow(1, Row("Description", "Contains", thirty));
            Press(d, IDOK);
        },
        &stored);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((Strings{std::string("1/2/8/") + thirty}), StoredConditions(stored));
}

TEST_P(FilterDialogs, PickedDateIsStoredInTheFixedFormAndMatchesInEveryLocale)
{
    for (const char *name : {"de_DE.UTF-8", "en_US.UTF-8"}) {
        ScopedLocale locale(name);
        ASSERT_TRUE(locale.ok()) << name;
        StoreFilter(name);
        const CFilter filter = StoredFilter(name);
        const int result = RunConditionDialog(
            [](CFilterConditionDlg &d) {
                d.SetGridRow(1, Row("Planned Start Time", "On or after", ""));
                d.m_grid.SetRow(1);
                d.m_grid.SetCol(3); // the pickers show with today's date in the cell
                EXPECT_TRUE(d.m_datePicker.IsWindowVisible());
                EXPECT_FALSE(d.m_valueEdit.IsWindowVisible());
                EXPECT_EQ(19, d.GetGridRows()[0].value.GetLength());
                d.m_datePicker.SetTime(COleDateTime(2024, 9, 30, 0, 0, 0));
                d.m_timePicker.SetTime(COleDateTime(2000, 1, 1, 11, 59, 59));
                CWnd::NotifyParent(d.m_timePicker.GetWidget(), DTN_DATETIMECHANGE);
                EXPECT_EQ("2024/09/30 11:59:59", d.GetGridRows()[0].value.Str());
                Press(d, IDOK);
            },
            &filter);
        EXPECT_EQ(IDOK, result) << name;
        EXPECT_EQ((Strings{"1/22/3/2024/09/30 11:59:59"}), StoredConditions(filter)) << name;

        Doc().m_activeFilter = -1;
        Reload();
        int index = 0;
        for (POSITION pos = Doc().m_filters.GetHeadPosition(); pos; ++index)
            if (Doc().m_filters.GetNext(pos).cflt == filter.cflt)
                break;
        m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER + index);
        EXPECT_EQ((Strings{"SO1/10", "SO2/10"}), QueueRows()) << name << ": the two activities of 30 September";
    }
}

// A stored date that none of the date forms reads (written by hand, or in a form no longer
// read) keeps its text when the planner clicks into its cell; OK refuses it rather than
// store the moment of editing in its place.
TEST_P(FilterDialogs, AnUnreadableDateKeepsItsTextWhenItsCellIsEnteredAndOkRefusesIt)
{
    const char *unreadable = "next Monday at ten";
    const CFilter stored = StoreFilter("Dates", {Cond(1, 22, 3, unreadable)});
    const int result = RunConditionDialog(
        [unreadable](CFilterConditionDlg &d) {
            ASSERT_EQ("Planned Start Time", d.GetGridRows()[0].attribute.Str());
            auto *grid = qobject_cast<QTableView *>(d.m_grid.GetWidget());
            ASSERT_NE(nullptr, grid);
            const QModelIndex valueCell = grid->model()->index(0, 2); // row 1, Value
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(valueCell).center());
            ASSERT_EQ(1, d.m_grid.GetRow());
            ASSERT_EQ(3, d.m_grid.GetCol());
            EXPECT_EQ(unreadable, d.GetGridRows()[0].value.Str()) << "the cell keeps its text";
            EXPECT_TRUE(d.m_valueEdit.IsWindowVisible()) << "shown where the planner can mend it";
            EXPECT_EQ(unreadable, d.m_valueEdit.GetWindowText().Str());
            EXPECT_FALSE(d.m_datePicker.IsWindowVisible());

            auto *ok = qobject_cast<QAbstractButton *>(d.GetDlgItemWidget(IDOK));
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_TRUE(d.IsWindow()) << "stays open";
            EXPECT_EQ(unreadable, d.GetGridRows()[0].value.Str());
        },
        &stored);
    EXPECT_EQ(IDABORT, result);
    EXPECT_EQ((std::vector<int>{IDS_DATE_TIME_NOT_VALID}), Messages()) << "Date / Time is not valid.";
    EXPECT_EQ((Strings{std::string("1/22/3/") + unreadable}), StoredConditions(stored));
}

TEST_P(FilterDialogs, RowsAreCheckedBeforeAnythingIsStored)
{
    const int result = RunConditionDialog([](CFilterConditionDlg &d) {
        SetName(d, "Bad");
        d.SetGridRow(1, Row("Service Type", "Is exactly", "AB"));
        d.SetGridRow(2, Row("Status", "Is exactly", "Sleeping"));
        Press(d, IDOK);
        EXPECT_EQ(2, d.m_grid.GetRow());
        EXPECT_EQ(3, d.m_grid.GetCol());
    });
    EXPECT_EQ(IDABORT, result);
    EXPECT_EQ((std::vector<int>{IDS_STATUS_NOT_VALID}), Messages());
    EXPECT_TRUE(StoredNames().empty());
}

TEST_P(FilterDialogs, RemoveKeepsSixteenRowsAndMovesUp)
{
    RunConditionDialog([](CFilterConditionDlg &d) {
        d.SetGridRow(1, Row("Service Type", "Is exactly", "AB"));
        d.SetGridRow(2, Row("Activity", "Is exactly", "10"));
        d.m_grid.SetRow(2);
        Press(d, IDC_FILTER_REMOVE);
        EXPECT_EQ(CFilterConditionDlg::GridRows, d.m_grid.GetRows());
        EXPECT_EQ(1, d.m_grid.GetRow());
        EXPECT_EQ("Service Type", d.GetGridRows()[0].attribute.Str());
        EXPECT_TRUE(d.GetGridRows()[1].attribute.IsEmpty());
        Press(d, IDC_FILTER_REMOVE);
        EXPECT_EQ(CFilterConditionDlg::GridRows, d.m_grid.GetRows());
        EXPECT_TRUE(d.GetGridRows()[0].attribute.IsEmpty());
    });
}

// --- New, Apply, Cancel on the queue ----------------------------------------------------------

TEST_P(FilterDialogs, ApplyAfterARefusedRowAndCancelAppliesNothing)
{
    StoreFilter("Existing", {Cond(1, 5, 0, "CD")});
    DialogScript script;
    script.Then([](CDialog &d) {
        Condition(d).SetGridRow(1, Row("Status", "Is exactly", "Sleeping"));
        Press(d, IDC_FILTER_APPLY);
        Press(d, IDCANCEL);
    });
    m_view.OnNewFilter();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ((std::vector<int>{IDS_STATUS_NOT_VALID}), Messages());
    EXPECT_EQ(-1, Doc().m_activeFilter);
    EXPECT_EQ((Strings{"SO1/10", "SO1/20", "SO2/10"}), QueueRows());
    EXPECT_EQ((Strings{"Existing"}), StoredNames());
}

TEST_P(FilterDialogs, ApplyStoresAndAppliesTheNewFilterUndoBringsEveryRowBack)
{
    StoreFilter("Existing", {Cond(1, 5, 0, "CD")});
    DialogScript script;
    script.Then([this](CDialog &d) {
        EXPECT_EQ(1, m_frame.m_busy.Get()) << "the frame's timers wait while the dialog runs";
        SetName(Condition(d), "Contains AB");
        Condition(d).SetGridRow(1, Row("Service Type", "Contains", "AB"));
        Press(d, IDC_FILTER_APPLY);
    });
    m_view.OnNewFilter();
    EXPECT_EQ(0, m_frame.m_busy.Get());
    EXPECT_EQ(1, Doc().m_activeFilter);
    EXPECT_EQ((Strings{"SO1/10", "SO1/20"}), QueueRows());

    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER); // "Existing": Service Type is CD
    EXPECT_EQ(0, Doc().m_activeFilter);
    EXPECT_EQ((Strings{"SO2/10"}), QueueRows());
    m_view.OnUndoFilter();
    EXPECT_EQ(-1, Doc().m_activeFilter);
    EXPECT_EQ((Strings{"SO1/10", "SO1/20", "SO2/10"}), QueueRows());
}

// A line over the rows names the filter in force, so a filtered queue is never taken for
// the whole one; it goes with Undo Filter and with a refill that applies no filter.
TEST_P(FilterDialogs, TheQueueNamesTheFilterInForce)
{
    StoreFilter("Contains AB", {Cond(1, 5, 8, "AB")});
    const CQueueFilterBanner &banner = m_view.GetFilterBanner();
    EXPECT_FALSE(banner.IsShown());
    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
    EXPECT_TRUE(banner.IsShown());
    EXPECT_NE(banner.GetText().Find("\"Contains AB\""), -1) << banner.GetText().Str();
    m_view.OnUndoFilter();
    EXPECT_FALSE(banner.IsShown());

    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
    ASSERT_TRUE(banner.IsShown());
    Doc().m_activeFilter = -1; // as a view-mode command leaves it before the queue's refill
    m_view.GetListCtrl().DeleteAllItems();
    m_view.FillActivities();
    EXPECT_FALSE(banner.IsShown());
}

// What a row shows: its texts, column 0's swatch colour, column 1's flash image and its
// selection; column 0's image index only counts the swatches made, so it is left out.
Strings RowLooks(CListCtrl &list)
{
    Strings looks;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        std::string look;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            look += list.GetItemText(row, column).Str() + "|";
        look += list.GetItemSwatch(row).name().toStdString() + "|" + std::to_string(list.GetItemImage(row, 1)) + "|"
                + std::to_string(list.GetItemState(row, LVIS_SELECTED));
        looks.push_back(look);
    }
    return looks;
}

TEST_P(FilterDialogs, FilterAndUndoSetRowsAsideAndShowThemAsARefillWould)
{
    StoreFilter("Contains AB", {Cond(1, 5, 8, "AB")});
    Doc().m_settings.crla = 0; // the swatch shows the status colour
    CListCtrl &list = m_view.GetListCtrl();
    // A selected row and a flashing one, which a refill does not keep.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemImage(1, 1, CListCtrlView::ImageDueSoon);

    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
    EXPECT_EQ((Strings{"SO1/10", "SO1/20"}), QueueRows());
    EXPECT_EQ(1, list.GetSetAsideCount()) << "the row that does not pass is set aside, not deleted";
    const Strings filtered = RowLooks(list);
    list.DeleteAllItems();
    m_view.ApplyActivityFilter(0);
    EXPECT_EQ(0, list.GetSetAsideCount()) << "a list built anew has nothing set aside";
    EXPECT_EQ(filtered, RowLooks(list));

    // The record of the row set aside changes its status: shown again, its colour follows.
    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Doc().m_queueActivities.GetTail().asta = 20;
    m_view.OnUndoFilter();
    EXPECT_EQ((Strings{"SO1/10", "SO1/20", "SO2/10"}), QueueRows());
    EXPECT_EQ(0, list.GetSetAsideCount());
    const Strings undone = RowLooks(list);
    list.DeleteAllItems();
    m_view.FillActivities();
    EXPECT_EQ(undone, RowLooks(list));
}

// Undo Filter reuses the rows and the sort keys they keep: under every sort and colouring,
// with records changed while filtered (the sort column's text among them), the list ends
// as a fresh fill makes it.
TEST_P(FilterDialogs, UndoAfterChangesWhileFilteredEndsAsAFreshFillUnderEverySort)
{
    StoreFilter("Contains AB", {Cond(1, 5, 8, "AB")}); // SO1/10 and SO1/20 pass, SO2/10 is set aside
    const auto aside = [](CPlandoraDoc &doc) -> CServiceActivity & { return doc.m_queueActivities.GetTail(); };
    const auto shown = [](CPlandoraDoc &doc) -> CServiceActivity & { return doc.m_queueActivities.GetHead(); };
    struct Case
    {
        const char *what;
        const char *sortField; // the column less 2
        int direction;         // 1 ascending, 2 descending
        int colourBasis;       // 0 status, 1 priority, 2 service type
        std::function<void(CPlandoraDoc &)> whileFiltered;
    };
    const Case cases[] = {
            {"planned start up, the row aside moves first", "25", 1, 0,
             [&](CPlandoraDoc &doc) { aside(doc).activityPstm = COleDateTime(2024, 8, 1, 8, 0, 0); }},
            {"planned start down, a shown row moves last", "25", 2, 1,
             [&](CPlandoraDoc &doc) { shown(doc).activityPstm = COleDateTime(2024, 7, 1, 8, 0, 0); }},
            {"planned start up, the row aside loses its date", "25", 1, 2,
             [&](CPlandoraDoc &doc) { aside(doc).activityPstm.SetStatus(COleDateTime::invalid); }},
            {"line down, the row aside changes status", "1", 2, 0, [&](CPlandoraDoc &doc) { aside(doc).asta = 20; }},
            {"duration up, nothing changes", "23", 1, 1, [](CPlandoraDoc &) {}},
    };
    const CServiceActivityList original(Doc().m_queueActivities);
    CListCtrl &list = m_view.GetListCtrl();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Doc().m_queueActivities.Copy(original);
        Doc().m_settings.dsua = c.sortField;
        Doc().m_settings.dspr = c.direction;
        Doc().m_settings.crla = c.colourBasis;
        list.DeleteAllItems();
        m_view.FillActivities();
        list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemImage(1, 1, CListCtrlView::ImageDueSoon);

        m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
        ASSERT_EQ(1, list.GetSetAsideCount());
        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemImage(0, 1, CListCtrlView::ImageDueSoon);
        c.whileFiltered(Doc());
        m_view.OnUndoFilter();
        ASSERT_EQ(0, list.GetSetAsideCount());
        const Strings undone = RowLooks(list);

        list.DeleteAllItems();
        m_view.FillActivities();
        EXPECT_EQ(RowLooks(list), undone);
    }
}

TEST_P(FilterDialogs, ARecordChangedWhileItsRowIsSetAsideShowsItsNewTextsAfterUndo)
{
    StoreFilter("Contains AB", {Cond(1, 5, 8, "AB")});
    CListCtrl &list = m_view.GetListCtrl();
    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
    ASSERT_EQ(1, list.GetSetAsideCount());
    // As a read-back or Get Latest Data may: the record changes in the document, its row
    // aside is not touched.
    CServiceActivity &record = Doc().m_queueActivities.GetTail();
    record.dsca = "Changed while filtered";
    record.activityPstm = COleDateTime(2024, 5, 6, 7, 8, 0);
    record.shownAddress.name = "Elsewhere";
    m_view.OnUndoFilter();
    const Strings undone = RowLooks(list);
    list.DeleteAllItems();
    m_view.FillActivities();
    EXPECT_EQ(RowLooks(list), undone);
}

TEST_P(FilterDialogs, ARecordInsertedWhileItsRowIsSetAsideShowsOnceAfterUndo)
{
    StoreFilter("Contains AB", {Cond(1, 5, 8, "AB")});
    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
    ASSERT_EQ(1, m_view.GetListCtrl().GetSetAsideCount());
    // As Unassign does: the row is not found among the shown rows, so it is inserted.
    const CServiceActivity record = Doc().m_queueActivities.GetTail();
    ASSERT_EQ(0, m_view.FindActivityRow(0, record));
    m_view.InsertActivityRow(-1, record);
    EXPECT_EQ(0, m_view.GetListCtrl().GetSetAsideCount());
    m_view.OnUndoFilter();
    EXPECT_EQ((Strings{"SO1/10", "SO1/20", "SO2/10"}), QueueRows());
}

TEST_P(FilterDialogs, NoRowPassingLeavesTheQueueEmpty)
{
    StoreFilter("None", {Cond(1, 0, 0, "NOPE")});
    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER);
    EXPECT_TRUE(QueueRows().empty());
    EXPECT_EQ(0, Doc().m_activeFilter);
}

// --- The filter list ----------------------------------------------------------------------------

TEST_P(FilterDialogs, RemovingBeforeTheActiveFilterLowersTheIndex)
{
    StoreFilter("A", {Cond(1, 5, 0, "AB")});
    StoreFilter("B", {Cond(1, 5, 0, "AB")});
    StoreFilter("C", {Cond(1, 5, 0, "CD")});
    m_view.OnCascadingFilter(ID_FIRST_CASCADING_FILTER + 2);
    ASSERT_EQ(2, Doc().m_activeFilter);

    DialogScript script;
    script.Then([](CDialog &d) {
        EXPECT_EQ(2, dynamic_cast<CFilterListDlg &>(d).m_grid.GetRow()) << "the active filter's row";
        EXPECT_EQ("Remove", d.GetWindowText().Str());
        Press(d, IDOK); // the applied filter
        SelectListRow(d, 0);
        Press(d, IDOK); // A
        EXPECT_EQ(2, dynamic_cast<CFilterListDlg &>(d).m_grid.GetRows());
        Press(d, IDCANCEL);
    });
    m_view.OnRemoveFilter();
    EXPECT_EQ((std::vector<int>{IDS_FILTER_IN_USE}), Messages());
    EXPECT_EQ((Strings{"B", "C"}), StoredNames());
    EXPECT_EQ(1, Doc().m_activeFilter);
    CFilter active;
    ASSERT_TRUE(Doc().m_filters.GetAt(Doc().m_activeFilter, active));
    EXPECT_EQ("C", active.fltr.Str());
    EXPECT_EQ((Strings{"SO2/10"}), QueueRows());
}

TEST_P(FilterDialogs, TheLastFilterEmptiesItsRowThenNoMoreToDelete)
{
    StoreFilter("Only", {Cond(1, 5, 0, "AB")});
    DialogScript script;
    script.Then([](CDialog &d) {
        Press(d, IDOK);
        auto &list = dynamic_cast<CFilterListDlg &>(d);
        EXPECT_EQ(1, list.m_grid.GetRows());
        EXPECT_TRUE(list.m_grid.GetTextMatrix(0, 0).IsEmpty());
        Press(d, IDOK);
        // Nothing selected does nothing.
        list.m_chosen = -1;
        Press(d, IDCANCEL);
    });
    m_view.OnRemoveFilter();
    EXPECT_EQ((std::vector<int>{IDS_NO_MORE_FILTERS}), Messages());
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(Doc().m_filters.IsEmpty());
}

TEST_P(FilterDialogs, MoreReachesFiltersBeyondTheFifteenth)
{
    for (int k = 0; k < 21; ++k)
        StoreFilter(("F" + std::to_string(100 + k)).c_str(), {Cond(1, 1, 0, k == 20 ? "20" : "99")});
    DialogScript script;
    script.Then([](CDialog &d) {
        EXPECT_EQ("Apply", d.GetWindowText().Str());
        SelectListRow(d, 20);
        Press(d, IDOK);
    });
    m_view.OnCmdMsg(ID_MORE_FILTERS, CN_COMMAND);
    EXPECT_EQ(20, Doc().m_activeFilter);
    EXPECT_EQ((Strings{"SO1/20"}), QueueRows());

    // Cancel in the Apply and Edit lists changes nothing.
    script.Then([](CDialog &d) { Press(d, IDCANCEL); });
    m_view.OnMoreFilters();
    script.Then([](CDialog &d) { Press(d, IDCANCEL); });
    m_view.OnEditFilter();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(20, Doc().m_activeFilter);
    EXPECT_EQ((Strings{"SO1/20"}), QueueRows());
}

TEST_P(FilterDialogs, EditFromTheListAndApply)
{
    StoreFilter("A", {Cond(1, 5, 0, "AB")});
    StoreFilter("B", {Cond(1, 5, 0, "CD")});
    DialogScript script;
    script.Then([](CDialog &d) {
        EXPECT_EQ("Edit...", d.GetWindowText().Str());
        SelectListRow(d, 1);
        Press(d, IDOK);
    });
    script.Then([](CDialog &d) {
        EXPECT_EQ("B", Condition(d).m_nameEdit.GetWindowText().Str());
        Condition(d).SetGridRow(1, Row("Service Type", "Is exactly", "XABY"));
        Press(d, IDC_FILTER_APPLY);
    });
    m_view.OnEditFilter();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(1, Doc().m_activeFilter);
    EXPECT_EQ((Strings{"SO1/20"}), QueueRows());
}

// --- Refresh --------------------------------------------------------------------------------------

TEST_P(FilterDialogs, RefreshRunsReloadAllDataAsAQueueOnlyRefresh)
{
    m_view.OnCmdMsg(ID_REFRESH_QUEUE, CN_COMMAND);
    EXPECT_EQ(1, m_view.m_queueOnlyRefresh);
    EXPECT_EQ((std::vector<int>{ID_RELOAD_ALL_DATA}), m_frame.m_frameCommands);
}

INSTANTIATE_TEST_SUITE_P(Engines, FilterDialogs, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
