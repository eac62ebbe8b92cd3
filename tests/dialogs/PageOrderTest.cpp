#include "DialogTestSupport.h"
#include "PageTestSupport.h"

#include "dialogs/CPageOrder.h"
#include "platform/ui/CColorDialog.h"
#include "res/Resource.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using OrderDialogPage = CPageOrder;

// The 22 values in GetData order.
struct OrderValues
{
    unsigned char flags[7] = {};
    int colours[7] = {};
    int symbols[4] = {};
    CString texts[4]; // dsuo, dsua, obdc, abdc
};

OrderValues ReadOrderPage(const OrderDialogPage &page)
{
    OrderValues v;
    page.GetData(&v.flags[0], &v.flags[1], &v.flags[2], &v.flags[3], &v.flags[4], &v.flags[5], &v.flags[6],
                 &v.colours[0], &v.colours[1], &v.colours[2], &v.colours[3], &v.colours[4], &v.colours[5],
                 &v.colours[6], &v.symbols[0], &v.symbols[1], &v.symbols[2], &v.symbols[3], &v.texts[0], &v.texts[1],
                 &v.texts[2], &v.texts[3]);
    return v;
}

class OrderPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_colours = std::make_shared<CScriptedColorDialog>();
        CColorDialogService::Install(m_colours);
        // Flags of Free .. Closed, their colours 0x11 .. 0x17, symbols, sort fields, labels.
        m_page.SetData(1, 1, 1, 0, 1, 0, 1, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 1, 2, 3, 4, 7, 35, 3, 9);
    }
    void TearDown() override { CColorDialogService::Install(nullptr); }
    GridControl *Status() { return GridOf(m_page, IDC_ORDER_STATUS_GRID); }
    QComboBox *List(int id) { return qobject_cast<QComboBox *>(m_page.GetDlgItemWidget(id)); }
    std::string Selected(int id) { return List(id)->currentText().toStdString(); }

    std::shared_ptr<CScriptedColorDialog> m_colours;
    OrderDialogPage m_page;
};

TEST_F(OrderPage, APageNeverShownReturnsWhatItWasGiven)
{
    const OrderValues v = ReadOrderPage(m_page);
    const unsigned char flags[7] = {1, 1, 1, 0, 1, 0, 1};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(flags[i], v.flags[i]) << i;
        EXPECT_EQ(0x11 + i, v.colours[i]) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i + 1, v.symbols[i]) << i;
    EXPECT_EQ("7", v.texts[0].Str());
    EXPECT_EQ("35", v.texts[1].Str());
    EXPECT_EQ("3", v.texts[2].Str());
    EXPECT_EQ("9", v.texts[3].Str());
}

TEST_F(OrderPage, ShowsTheStoredValuesInGridsAndLists)
{
    RunSheet({&m_page}, [this](CPropertySheet &) {
        EXPECT_EQ("Canceled", Status()->TextMatrix(4, 0).toStdString());
        EXPECT_EQ("View", Status()->TextMatrix(0, 1).toStdString());
        const int shows[] = {IDC_ORDER_SHOW_FREE,      IDC_ORDER_SHOW_PLANNED, IDC_ORDER_SHOW_RELEASED,
                             IDC_ORDER_SHOW_CANCELED,  IDC_ORDER_SHOW_COMPLETED, IDC_ORDER_SHOW_COSTED,
                             IDC_ORDER_SHOW_CLOSED};
        const bool checked[] = {true, true, true, false, true, false, true};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(checked[i], ButtonOf(m_page, shows[i])->isChecked()) << i;
            EXPECT_EQ(AsQColor(0x11 + i), CellColour(Status(), i + 1, 2)) << i;
        }
        EXPECT_EQ("Symbol (Emerg. + Appointm.)", GridOf(m_page, IDC_ORDER_SYMBOL_GRID)->TextMatrix(3, 0).toStdString());
        EXPECT_EQ(8, List(IDC_ORDER_SYMBOL_BLOCK)->count()) << "icons 184 to 191";
        EXPECT_EQ("185", Selected(IDC_ORDER_SYMBOL_BLOCK)) << "an item's text is its icon id";
        EXPECT_EQ("188", Selected(IDC_ORDER_SYMBOL_BOTH));
        EXPECT_EQ("City", Selected(IDC_ORDER_SORT_ORDERS));
        EXPECT_EQ("City", Selected(IDC_ORDER_SORT_ACTIVITIES));
        EXPECT_EQ(36, List(IDC_ORDER_SORT_ORDERS)->count());
        EXPECT_EQ(37, List(IDC_ORDER_SORT_ACTIVITIES)->count());
        EXPECT_EQ("Object Location", List(IDC_ORDER_SORT_ACTIVITIES)->itemText(31).toStdString());
        EXPECT_EQ("Location", Selected(IDC_ORDER_LABEL_ORDERS)) << "position 3 of the sorted list";
        EXPECT_EQ("Zip Code", Selected(IDC_ORDER_LABEL_ACTIVITIES));
        EXPECT_FALSE(m_page.IsModified());
    });
}

// The label lists are sorted, and the stored value is the position in that order.
TEST_F(OrderPage, LabelListsStoreTheirSortedPositions)
{
    const struct
    {
        int list;
        const char *text;
        const char *stored;
    } cases[] = {
        {IDC_ORDER_LABEL_ORDERS, "City", "0"},
        {IDC_ORDER_LABEL_ORDERS, "Customer Name", "2"},
        {IDC_ORDER_LABEL_ORDERS, "Order Engineer", "4"},
        {IDC_ORDER_LABEL_ACTIVITIES, "Activity Description", "0"},
        {IDC_ORDER_LABEL_ACTIVITIES, "Object Location", "7"},
        {IDC_ORDER_LABEL_ACTIVITIES, "Zip Code", "9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        OrderDialogPage page;
        RunSheet({&page}, [&](CPropertySheet &) {
            const int index = Combo(page, c.list)->findText(c.text);
            ASSERT_GE(index, 0);
            Pick(page, c.list, index);
            EXPECT_TRUE(page.IsModified());
        });
        const OrderValues v = ReadOrderPage(page);
        EXPECT_EQ(c.stored, v.texts[c.list == IDC_ORDER_LABEL_ORDERS ? 2 : 3].Str());
    }
}

TEST_F(OrderPage, AScriptedFillComesBackThroughGetData)
{
    m_colours->PlanColor(RGB(0, 0, 0));
    m_colours->PlanCancel();
    RunSheet({&m_page}, [this](CPropertySheet &) {
        ButtonOf(m_page, IDC_ORDER_SHOW_FREE)->click();
        ButtonOf(m_page, IDC_ORDER_SHOW_COSTED)->click();
        QWidget *button = m_page.GetDlgItemWidget(IDC_ORDER_COLOR);
        EXPECT_TRUE(button->isHidden());
        GoTo(Status(), 2, 2);
        ASSERT_FALSE(button->isHidden());
        const int colWidth = TwipsToPixels(2000);
        EXPECT_EQ(Status()->geometry().left() + colWidth * 11 / 4, button->geometry().left());
        qobject_cast<QAbstractButton *>(button)->click();
        EXPECT_EQ(0x12u, m_colours->LastInitial()) << "the Planned colour";
        EXPECT_EQ(AsQColor(1), CellColour(Status(), 2, 2));
        GoTo(Status(), 7, 2);
        qobject_cast<QAbstractButton *>(button)->click();
        GoTo(Status(), 7, 0);
        EXPECT_TRUE(button->isHidden());
        Pick(m_page, IDC_ORDER_SYMBOL_EMERGENCY, 7);
        Pick(m_page, IDC_ORDER_SORT_ORDERS, 0);
        Pick(m_page, IDC_ORDER_SORT_ACTIVITIES, 31);
    });
    const OrderValues v = ReadOrderPage(m_page);
    const unsigned char flags[7] = {0, 1, 1, 0, 1, 1, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(flags[i], v.flags[i]) << i;
    EXPECT_EQ(1, v.colours[1]) << "black is stored as 1";
    EXPECT_EQ(0x17, v.colours[6]) << "Cancel keeps the colour";
    EXPECT_EQ(7, v.symbols[1]);
    EXPECT_EQ("0", v.texts[0].Str());
    EXPECT_EQ("31", v.texts[1].Str());
    EXPECT_EQ("3", v.texts[2].Str()) << "an untouched label keeps its position";
}

TEST_F(OrderPage, ACancelledColourStillEnablesApply)
{
    m_colours->PlanCancel();
    RunSheet({&m_page}, [this](CPropertySheet &) {
        GoTo(Status(), 1, 2);
        ButtonOf(m_page, IDC_ORDER_COLOR)->click();
        EXPECT_TRUE(m_page.IsModified());
    });
    EXPECT_EQ(0x11, ReadOrderPage(m_page).colours[0]);
}

TEST_F(OrderPage, ASymbolBeyondTheIconsSelectsNothingAndReloadedDataShowsAtActivation)
{
    m_page.SetData(1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0);
    RunSheet({&m_page}, [this](CPropertySheet &) {
        EXPECT_EQ(-1, List(IDC_ORDER_SYMBOL_BLOCK)->currentIndex());
        m_page.SetData(0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 5, 0);
        EXPECT_TRUE(ButtonOf(m_page, IDC_ORDER_SHOW_FREE)->isChecked()) << "unchanged until activated";
        m_page.OnSetActive();
        EXPECT_FALSE(ButtonOf(m_page, IDC_ORDER_SHOW_FREE)->isChecked());
        EXPECT_EQ("186", Selected(IDC_ORDER_SYMBOL_BLOCK));
        EXPECT_EQ("Zip Code", Selected(IDC_ORDER_LABEL_ORDERS));
    });
}

} // namespace
