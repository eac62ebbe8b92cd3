#include "platform/ui/CDialogTemplate.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlDelegate.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/CListCtrlWidget.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A shown list of four columns; rows "r<i>" with cells "r<i>c<col>" and key column 2.
class ListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.Create(nullptr, 1004, QRect(0, 0, 500, 300)));
        for (int column = 0; column < 4; ++column)
            m_list.InsertColumn(column, CString("Title ") + CString(std::to_string(column)), LVCFMT_LEFT, 100 + column);
    }

    void Fill(int rows)
    {
        for (int row = 0; row < rows; ++row) {
            const std::string name = "r" + std::to_string(row);
            const int at = m_list.InsertItem(-1, CString(name + "c0"), -1);
            for (int column = 1; column < 4; ++column)
                m_list.SetItemText(at, column, CString(name + "c" + std::to_string(column)));
        }
    }

    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            texts.push_back(m_list.GetItemText(row, column).Str());
        return texts;
    }

    CListCtrl m_list;
};

// A column is never narrower than its title at the header's font, however it is sized;
// its cells widen it only when asked to fit them.
TEST_F(ListCtrlTest, AColumnIsNeverNarrowerThanItsTitle)
{
    QHeaderView *header = m_list.GetListWidget()->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    auto needed = [&](const char *title) { return header->fontMetrics().horizontalAdvance(QString::fromLatin1(title)) + 2 * margin; };

    const char *longTitle = "Execution Finish Time of the Service Order";
    m_list.InsertColumn(4, longTitle, LVCFMT_LEFT, 40);
    EXPECT_GE(m_list.GetColumnWidth(4), needed(longTitle));
    EXPECT_TRUE(m_list.SetColumnWidth(4, 10));
    EXPECT_GE(m_list.GetColumnWidth(4), needed(longTitle));

    EXPECT_EQ(m_list.GetColumnWidth(1), 101) << "a short title keeps the width asked for";
    m_list.SetColumnTitle(1, longTitle);
    EXPECT_GE(m_list.GetColumnWidth(1), needed(longTitle));

    Fill(2);
    m_list.SetItemText(1, 2, "a cell text far longer than its column is wide");
    const int before = m_list.GetColumnWidth(2);
    m_list.FitColumnToCells(2);
    EXPECT_GT(m_list.GetColumnWidth(2), before);
    EXPECT_GE(m_list.GetColumnWidth(2), m_list.GetListWidget()->fontMetrics().horizontalAdvance(
                                            QStringLiteral("a cell text far longer than its column is wide")));
    m_list.FitColumnToCells(3);
    EXPECT_EQ(m_list.GetColumnWidth(3), 103) << "short cells never narrow a column";
}

TEST_F(ListCtrlTest, ColumnsHaveTitlesWidthsAndCanBeDeleted)
{
    EXPECT_EQ(m_list.GetColumnCount(), 4);
    EXPECT_EQ(m_list.GetColumnTitle(2), CString("Title 2"));
    EXPECT_EQ(m_list.GetColumnWidth(3), 103);
    EXPECT_TRUE(m_list.SetColumnWidth(3, 105));
    EXPECT_EQ(m_list.GetColumnWidth(3), 105);
    m_list.InsertColumn(4, "Right", LVCFMT_RIGHT, 60);
    m_list.InsertColumn(5, "Centre", LVCFMT_CENTER, 60);
    m_list.InsertItem(0, "x");
    CListCtrlModel *model = m_list.GetModel();
    EXPECT_EQ(model->data(model->index(0, 4), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(model->data(model->index(0, 5), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_TRUE(m_list.DeleteColumn(5));
    EXPECT_TRUE(m_list.DeleteColumn(4));
    EXPECT_TRUE(m_list.DeleteItem(0));
    Fill(2);
    EXPECT_TRUE(m_list.DeleteColumn(0));
    EXPECT_EQ(m_list.GetColumnCount(), 3);
    EXPECT_EQ(m_list.GetItemText(1, 0), CString("r1c1"));
    EXPECT_FALSE(m_list.DeleteColumn(7));
    while (m_list.GetColumnCount() > 0)
        m_list.DeleteColumn(0);
    EXPECT_EQ(m_list.GetItemCount(), 2);
}

TEST_F(ListCtrlTest, ColumnOrderArrayRoundTripsAndRefusesNonPermutations)
{
    EXPECT_EQ(m_list.GetColumnOrderArray(), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(m_list.SetColumnOrderArray({3, 0, 2, 1}));
    EXPECT_EQ(m_list.GetColumnOrderArray(), (std::vector<int>{3, 0, 2, 1}));
    // The user drags a header: the order array follows the header.
    m_list.GetListWidget()->horizontalHeader()->moveSection(0, 3);
    EXPECT_EQ(m_list.GetColumnOrderArray(), (std::vector<int>{0, 2, 1, 3}));

    const std::vector<std::vector<int>> refused = {{0, 1, 2}, {0, 1, 1, 2}, {0, 1, 2, 99}, {-1, 0, 1, 2}, {0, 1, 2, 3, 4}};
    for (const auto &order : refused) {
        EXPECT_FALSE(m_list.SetColumnOrderArray(order));
        EXPECT_EQ(m_list.GetColumnOrderArray(), (std::vector<int>{0, 2, 1, 3}));
    }
}

TEST_F(ListCtrlTest, RowsInsertAtPositionsAndKeepTheirCells)
{
    Fill(3);
    EXPECT_EQ(m_list.InsertItem(1, "new", 2), 1);
    EXPECT_EQ(m_list.InsertItem(99, "end"), 4);
    EXPECT_EQ(m_list.InsertItem(-1, "last"), 5);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"r0c0", "new", "r1c0", "r2c0", "end", "last"}));
    EXPECT_EQ(m_list.GetItemImage(1, 0), 2);
    EXPECT_EQ(m_list.GetItemImage(0, 0), -1);
    EXPECT_TRUE(m_list.SetItem(2, 3, "yes", 1));
    EXPECT_EQ(m_list.GetItemText(2, 3), CString("yes"));
    EXPECT_EQ(m_list.GetItemImage(2, 3), 1);
    EXPECT_TRUE(m_list.SetItemData(2, 77));
    EXPECT_TRUE(m_list.DeleteItem(1));
    EXPECT_EQ(m_list.GetItemData(1), 77u);
    EXPECT_FALSE(m_list.DeleteItem(5));
    EXPECT_FALSE(m_list.SetItemText(5, 0, "x"));
    EXPECT_FALSE(m_list.SetItemText(0, 4, "x"));
    EXPECT_EQ(m_list.GetItemText(9, 0), CString());
    const std::string whole(400, 'w');
    m_list.SetItemText(0, 1, CString(whole));
    EXPECT_EQ(m_list.GetItemText(0, 1).Str(), whole);
}

TEST_F(ListCtrlTest, InsertAndRemovalEmitRowSignalsNeverAReset)
{
    Fill(5);
    CListCtrlModel *model = m_list.GetModel();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(model, &QAbstractItemModel::rowsMoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(model, &QAbstractItemModel::layoutChanged);

    m_list.InsertItem(2, "mid");
    m_list.DeleteItem(0);
    m_list.MoveItem(0, 3);
    m_list.DeleteAllItems();

    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(removed[1][1].toInt(), 0);
    EXPECT_EQ(removed[1][2].toInt(), 4);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(layout.count(), 0);
}

// A bulk fill tells the views once: one insertion over the appended rows, no signal per
// cell, while the rows are already addressable, found by key and counted by the control.
TEST_F(ListCtrlTest, AppendBatchAnnouncesItsRowsOnceAtTheEnd)
{
    Fill(2);
    m_list.SetKeyColumns({2});
    CListCtrlModel *model = m_list.GetModel();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    {
        CListCtrlAppendBatch batch(m_list);
        for (int row = 2; row < 6; ++row) {
            const std::string name = "r" + std::to_string(row);
            ASSERT_EQ(m_list.InsertItem(row, CString(name + "c0"), 1), row);
            for (int column = 1; column < 4; ++column)
                m_list.SetItemText(row, column, CString(name + "c" + std::to_string(column)));
            m_list.SetItemSwatch(row, QColor(Qt::red));
        }
        EXPECT_EQ(m_list.GetItemCount(), 6);
        EXPECT_EQ(model->rowCount(), 2); // the views have not heard of them yet
        EXPECT_EQ(m_list.GetItemText(4, 3), CString("r4c3"));
        EXPECT_EQ(model->FindRowByKey({"r5c2"}), 5);
        EXPECT_EQ(inserted.count(), 0);
        EXPECT_EQ(changed.count(), 0);
    }
    EXPECT_EQ(model->rowCount(), 6);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 5);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"r0c1", "r1c1", "r2c1", "r3c1", "r4c1", "r5c1"}));
    EXPECT_EQ(m_list.GetItemImage(3, 0), 1);
}

// A change other than an append ends the batch first, so the views never miss a row.
TEST_F(ListCtrlTest, AnInsertBeforeTheBatchOrARemovalEndsItFirst)
{
    Fill(2);
    CListCtrlModel *model = m_list.GetModel();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    CListCtrlAppendBatch batch(m_list);
    m_list.InsertItem(-1, "a");
    m_list.InsertItem(-1, "b");
    m_list.InsertItem(0, "first"); // before the batch: the two appended rows are told first
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    EXPECT_EQ(inserted[1][1].toInt(), 0);
    EXPECT_EQ(model->rowCount(), 5);
    m_list.InsertItem(-1, "c"); // the batch is over: told at once
    EXPECT_EQ(inserted.count(), 3);
    m_list.DeleteItem(5);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model->rowCount(), 5);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"first", "r0c0", "r1c0", "a", "b"}));
}

TEST_F(ListCtrlTest, MoveItemKeepsCellsImagesAndSwatch)
{
    struct Case
    {
        int from, to;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {1, 3, {"r0c0", "r2c0", "r3c0", "r1c0", "r4c0"}},
        {3, 1, {"r0c0", "r3c0", "r1c0", "r2c0", "r4c0"}},
        {2, 2, {"r0c0", "r1c0", "r2c0", "r3c0", "r4c0"}},
    };
    for (const Case &c : cases) {
        m_list.DeleteAllItems();
        Fill(5);
        m_list.SetItemImage(c.from, 1, 3);
        m_list.SetItemSwatch(c.from, QColor(10, 20, 30));
        EXPECT_TRUE(m_list.MoveItem(c.from, c.to));
        EXPECT_EQ(Column(0), c.expected);
        EXPECT_EQ(m_list.GetItemImage(c.to, 1), 3);
        EXPECT_EQ(m_list.GetItemSwatch(c.to), QColor(10, 20, 30));
    }
    EXPECT_FALSE(m_list.MoveItem(0, 5));
}

TEST_F(ListCtrlTest, KeyIndexFollowsInsertsRemovalsTextsAndMoves)
{
    Fill(4);
    m_list.SetKeyColumns({2, 3});
    EXPECT_EQ(m_list.FindItemByKey({"r2c2", "r2c3"}), 2);
    EXPECT_EQ(m_list.FindItemByKey({"r2c2", "r1c3"}), -1);
    EXPECT_EQ(m_list.FindItemByKey({"r2c2"}), -1);

    m_list.InsertItem(0, "front");
    EXPECT_EQ(m_list.FindItemByKey({"r2c2", "r2c3"}), 3);
    m_list.SetItemText(0, 2, "k");
    EXPECT_EQ(m_list.FindItemByKey({"k", ""}), 0);
    m_list.SetItemText(0, 2, "");
    EXPECT_EQ(m_list.FindItemByKey({"k", ""}), -1);
    m_list.DeleteItem(1);
    EXPECT_EQ(m_list.FindItemByKey({"r0c2", "r0c3"}), -1);
    EXPECT_EQ(m_list.FindItemByKey({"r3c2", "r3c3"}), 3);
    m_list.MoveItem(3, 0);
    EXPECT_EQ(m_list.FindItemByKey({"r3c2", "r3c3"}), 0);
    // The keys are whole texts: "A" does not find "AB", nor a split of the same bytes.
    m_list.SetItemText(1, 2, "AB");
    m_list.SetItemText(1, 3, "C");
    EXPECT_EQ(m_list.FindItemByKey({"A", "BC"}), -1);
    EXPECT_EQ(m_list.FindItemByKey({"A", "C"}), -1);
    // Equal keys: the first position answers.
    m_list.SetItemText(2, 2, "AB");
    m_list.SetItemText(2, 3, "C");
    EXPECT_EQ(m_list.FindItemByKey({"AB", "C"}), 1);
    m_list.DeleteItem(1);
    EXPECT_EQ(m_list.FindItemByKey({"AB", "C"}), 1);
    m_list.DeleteColumn(0);
    EXPECT_EQ(m_list.FindItemByKey({"AB", "C"}), 1);
}

// Rows set aside by key stay whole and come back in the order asked, however often they
// change sides; a key not shown that is looked up forgets its row aside.
TEST_F(ListCtrlTest, RowsSetAsideByKeyComeBackWholeInTheOrderAsked)
{
    Fill(6);
    for (int row = 0; row < 6; ++row)
        m_list.SetItemData(row, 100 + static_cast<std::uintptr_t>(row));
    m_list.SetKeyColumns({2});
    const auto key = [](int row) { return "r" + std::to_string(row) + "c2"; };
    // Shows the rows of the numbers given, in that order.
    const auto show = [&](const std::vector<int> &rows) {
        std::vector<std::string> keys;
        for (int row : rows)
            keys.push_back(CListCtrlModel::JoinKeyUtf8({key(row)}));
        CListCtrlAppendBatch batch(m_list);
        return m_list.ShowItemsByKey(keys);
    };
    const auto expectShown = [&](const std::vector<int> &rows) {
        ASSERT_EQ(m_list.GetItemCount(), static_cast<int>(rows.size()));
        EXPECT_EQ(m_list.GetSetAsideCount(), 6 - static_cast<int>(rows.size()));
        for (std::size_t at = 0; at < rows.size(); ++at) {
            const std::string name = "r" + std::to_string(rows[at]);
            const int row = static_cast<int>(at);
            EXPECT_EQ(m_list.GetItemText(row, 0).Str() + m_list.GetItemText(row, 3).Str(), name + "c0" + name + "c3");
            EXPECT_EQ(m_list.GetItemData(row), 100 + static_cast<std::uintptr_t>(rows[at]));
            EXPECT_EQ(m_list.FindItemByKey({CString(key(rows[at]))}), row);
        }
    };
    const std::vector<std::vector<int>> rounds = {{4, 1}, {0, 5, 1}, {2, 3, 4}, {3}, {5, 4, 3, 2, 1, 0}};
    for (const std::vector<int> &rows : rounds) {
        ASSERT_TRUE(show(rows));
        expectShown(rows);
    }
    // A key twice or a key of no row changes nothing.
    EXPECT_FALSE(show({0, 0}));
    EXPECT_FALSE(show({1, 9}));
    expectShown({5, 4, 3, 2, 1, 0});

    ASSERT_TRUE(show({1, 0}));
    EXPECT_EQ(m_list.FindItemByKey({CString(key(3))}), -1);
    EXPECT_EQ(m_list.GetSetAsideCount(), 3) << "the row looked up is no longer kept aside";
    EXPECT_FALSE(show({3, 1, 0}));
    ASSERT_TRUE(show({2, 5, 4, 0, 1}));
    EXPECT_EQ(m_list.GetSetAsideCount(), 0);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"r2c2", "r5c2", "r4c2", "r0c2", "r1c2"}));
}

TEST_F(ListCtrlTest, SelectionFocusAndDropHighlight)
{
    Fill(6);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), -1);
    ASSERT_TRUE(m_list.SetItemState(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 4);
    EXPECT_EQ(m_list.GetNextItem(4, LVNI_SELECTED), -1);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), 4);
    EXPECT_EQ(m_list.GetItemState(4, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    // Single selection.
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(m_list.GetSelectedCount(), 1);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 1);
    // The selection follows its row when rows go in front of it.
    m_list.InsertItem(0, "front");
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 2);
    m_list.SetItemState(2, 0, LVIS_SELECTED);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), -1);

    CListCtrlModel *model = m_list.GetModel();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    m_list.SetItemState(3, LVIS_DROPHILITED, LVIS_DROPHILITED);
    EXPECT_EQ(m_list.GetItemState(3, LVIS_DROPHILITED), LVIS_DROPHILITED);
    EXPECT_TRUE(model->data(model->index(3, 1), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model->data(model->index(2, 1), Qt::BackgroundRole).isValid());
    m_list.SetItemState(3, 0, LVIS_DROPHILITED);
    EXPECT_EQ(m_list.GetItemState(3, LVIS_DROPHILITED), 0u);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(ListCtrlTest, RedrawRowIsOneDataChangedOverTheRow)
{
    Fill(3);
    CListCtrlModel *model = m_list.GetModel();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    m_list.RedrawRow(1);
    m_list.RedrawRow(7);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model->index(1, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), model->index(1, 3));
}

TEST_F(ListCtrlTest, HitTestAndEnsureVisible)
{
    Fill(200);
    m_list.GetWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_list.GetWidget()));
    const QRect second = m_list.GetItemRect(1);
    ASSERT_TRUE(second.isValid());
    int column = -1;
    EXPECT_EQ(m_list.SubItemHitTest(second.center(), &column), 1);
    EXPECT_EQ(column, 2); // columns 100, 101 and 102 wide: the row's centre near x 250 lies in column 2
    // The header is no row.
    EXPECT_EQ(m_list.HitTest(QPoint(5, 2)), -1);
    EXPECT_EQ(m_list.HitTest(QPoint(490, second.center().y())), -1);

    EXPECT_EQ(m_list.GetTopIndex(), 0);
    EXPECT_TRUE(m_list.EnsureVisible(150));
    EXPECT_GT(m_list.GetTopIndex(), 100);
    const QRect shown = m_list.GetItemRect(150);
    EXPECT_EQ(m_list.HitTest(shown.center()), 150);
    EXPECT_GT(m_list.GetCountPerPage(), 5);
}

TEST_F(ListCtrlTest, ImagesAndOneCachedSwatchPerColour)
{
    CImageList images;
    ASSERT_TRUE(images.Create(32, 15));
    QPixmap blue(10, 10);
    blue.fill(Qt::blue);
    images.Add(blue);
    EXPECT_EQ(images.GetImage(0).size(), QSize(32, 15));
    m_list.SetImageList(&images);
    Fill(3);
    CListCtrlModel *model = m_list.GetModel();
    m_list.SetItemImage(1, 2, 0);
    const QVariant image = model->data(model->index(1, 2), Qt::DecorationRole);
    ASSERT_TRUE(image.canConvert<QPixmap>());
    EXPECT_EQ(image.value<QPixmap>().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_FALSE(model->data(model->index(1, 1), Qt::DecorationRole).isValid());
    m_list.SetItemImage(1, 1, 9); // beyond the image list: nothing shown
    EXPECT_FALSE(model->data(model->index(1, 1), Qt::DecorationRole).isValid());

    m_list.SetItemSwatch(0, QColor(200, 0, 0));
    m_list.SetItemSwatch(1, QColor(200, 0, 0));
    m_list.SetItemSwatch(2, QColor(0, 200, 0));
    m_list.SetItemImage(2, 0, 0);
    EXPECT_EQ(model->data(model->index(2, 0), CListCtrlModel::SwatchRole).value<QColor>(), QColor(0, 200, 0));
    EXPECT_FALSE(model->data(model->index(2, 0), Qt::DecorationRole).isValid()); // the swatch, not the image
    EXPECT_FALSE(model->data(model->index(2, 1), CListCtrlModel::SwatchRole).isValid());

    // The swatches are painted in column 0, one cached image per colour.
    CListCtrlWidget *widget = m_list.GetListWidget();
    const QImage shown = widget->viewport()->grab().toImage();
    for (int row = 0; row < 3; ++row) {
        const QRect cell = widget->visualRect(model->index(row, 0));
        int swatchPixels = 0;
        for (int x = cell.left(); x < cell.left() + 40; ++x)
            swatchPixels += shown.pixelColor(x, cell.center().y()) == m_list.GetItemSwatch(row) ? 1 : 0;
        EXPECT_GE(swatchPixels, 20) << row;
    }
    EXPECT_EQ(widget->ListDelegate()->CachedSwatchCount(), 2);
    m_list.SetItemSwatch(2, QColor());
    EXPECT_EQ(model->data(model->index(2, 0), Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(ListCtrlTest, ReportsHeaderClicksAndDoubleClicks)
{
    Fill(5);
    std::vector<CListNotify> seen;
    m_list.SetNotifyHandler([&seen](const CListNotify &notify) { seen.push_back(notify); });
    m_list.GetWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_list.GetWidget()));
    QHeaderView *header = m_list.GetListWidget()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 10, 5));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().code, LVN_COLUMNCLICK);
    EXPECT_EQ(seen.back().column, 2);

    seen.clear();
    const QRect third = m_list.GetItemRect(2);
    QWidget *viewport = m_list.GetListWidget()->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(m_list.GetWidget(), third.center()));
    bool doubleClick = false;
    for (const CListNotify &notify : seen) {
        if (notify.code == NM_DBLCLK) {
            doubleClick = true;
            EXPECT_EQ(notify.row, 2);
        }
    }
    EXPECT_TRUE(doubleClick);
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_SELECTED), 2);
}

TEST(ListCtrlTemplateTest, DialogTemplateBuildsAReportList)
{
    CListCtrl::RegisterControlClass();
    CDialogTemplate form;
    form.controls.push_back(CControlTemplate{1004, ControlKind::Custom, CDlgRect{0, 0, 114, 57}, "", kListCtrlClassName});
    QWidget parent;
    form.CreateControls(&parent);
    CWnd host;
    host.Attach(&parent);
    CListCtrl list;
    list.Attach(host.GetDlgItemWidget(1004));
    ASSERT_NE(list.GetListWidget(), nullptr);
    EXPECT_EQ(list.InsertColumn(0, "Only"), 0);
    EXPECT_EQ(list.InsertItem(0, "row"), 0);
    // Another wrapper of the same control sees the same rows.
    CListCtrl again;
    again.Attach(host.GetDlgItemWidget(1004));
    EXPECT_EQ(again.GetItemText(0, 0), CString("row"));
    list.Detach();
    again.Detach();
    host.Detach();
}

} // namespace
