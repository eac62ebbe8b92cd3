#include "platform/ui/CMenu.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWnd.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum : int {
    kContextMenu = 9300,
    kCut = 9301,
    kCopy = 9302,
    kRefresh = 9303,
    kFilterFirst = 9310,
};

class CommandWnd : public CWnd
{
public:
    CommandWnd()
    {
        MapCommandRange(kCut, kFilterFirst + 20, [this](int id) { m_commands.push_back(id); });
    }
    std::vector<int> m_commands;
};

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMenuTemplate menu;
        menu.id = kContextMenu;
        menu.items = {{"Popup", 0, {{"Cu&t", kCut}, {"&Copy", kCopy}, CMenuItemTemplate::Separator(), {"&Refresh", kRefresh}}}};
        CResources::Instance().RegisterMenu(menu);
    }
    void TearDown() override { CMenu::SetTrackHook(nullptr); }
};

TEST_F(MenuTest, PopupOfAResourceIsAdjustedAndTracked)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kContextMenu));
    CMenu *popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 4);
    EXPECT_EQ(popup->GetMenuItemID(2), 0) << "separator";

    EXPECT_EQ(popup->EnableMenuItem(kCut, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    CMenu filters;
    filters.CreatePopupMenu();
    filters.AppendMenu(MF_STRING, kFilterFirst + 1, "&1 Urgent");
    filters.AppendMenu(MF_STRING | MF_CHECKED, kFilterFirst + 2, "&2 North");
    ASSERT_TRUE(popup->InsertMenu(kRefresh, MF_BYCOMMAND | MF_POPUP, &filters, "Filter"));
    EXPECT_EQ(popup->GetMenuItemCount(), 5);
    EXPECT_EQ(popup->GetMenuItemID(3), -1) << "the inserted popup";
    EXPECT_EQ(popup->GetMenuState(kFilterFirst + 2, MF_BYCOMMAND), MF_CHECKED);

    CommandWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, QRect(0, 0, 10, 10), false));
    const int choices[] = {kCut, kFilterFirst + 2, 0, kCopy};
    int next = 0;
    CMenu::SetTrackHook([&](CMenu &, QPoint) { return choices[next++]; });
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, &owner), 0) << "a greyed item cannot be chosen";
    EXPECT_NE(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, &owner), 0);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, &owner), 0);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &owner), kCopy);
    EXPECT_EQ(owner.m_commands, std::vector<int>{kFilterFirst + 2}) << "TPM_RETURNCMD sends nothing";
}

TEST_F(MenuTest, MissingResourceOrItemFails)
{
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(4711));
    ASSERT_TRUE(menu.LoadMenu(kContextMenu));
    EXPECT_EQ(menu.GetSubMenu(3), nullptr);
    EXPECT_EQ(menu.GetSubMenu(0)->EnableMenuItem(4711, MF_GRAYED), static_cast<unsigned>(-1));
    EXPECT_FALSE(menu.GetSubMenu(0)->DeleteMenu(4711, MF_BYCOMMAND));
    EXPECT_TRUE(menu.GetSubMenu(0)->DeleteMenu(kCopy, MF_BYCOMMAND));
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemCount(), 3);
}

} // namespace
