#include "platform/ui/CCheckListBox.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CIconComboBox.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CNumericEdit.h"
#include "platform/ui/CResources.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

enum : int {
    kTemplate = 9300,
    kList = 1001,
    kIcons = 1002,
    kNumber = 1003,
    kIconA = 9301,
    kIconB = 9302,
    kIconC = 9303,
};

// A modeless dialog with a list box, a drop-down list and an edit, recording what its
// controls report.
class ControlsDialog : public CDialog
{
public:
    ControlsDialog()
    {
        MapNotify(kList, LBN_SELCHANGE, [this] { ++m_selectionChanges; });
        MapNotify(kList, CLBN_CHKCHANGE, [this] { ++m_checkChanges; });
        MapNotify(kNumber, EN_CHANGE, [this] { m_texts.push_back(GetDlgItemText(kNumber)); });
    }
    bool Open() { return Create(kTemplate); }

    int m_selectionChanges = 0;
    int m_checkChanges = 0;
    std::vector<CString> m_texts;
};

QPixmap Square(QColor color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    return pixmap;
}

class SettingsControls : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        CDialogTemplate dialog;
        dialog.id = kTemplate;
        dialog.size = {200, 120};
        dialog.caption = "Controls";
        dialog.controls = {
            {kList, ControlKind::ListBox, {5, 5, 90, 80}},
            {kIcons, ControlKind::ComboBox, {100, 5, 60, 14}},
            {kNumber, ControlKind::Edit, {100, 30, 60, 14}},
        };
        CResources::Instance().RegisterDialog(dialog);
        CImageList::RegisterBitmap(kIconA, [] { return Square(Qt::red); });
        CImageList::RegisterBitmap(kIconB, [] { return Square(Qt::green); });
        CImageList::RegisterBitmap(kIconC, [] { return Square(Qt::blue); });
    }
    void SetUp() override { ASSERT_TRUE(m_dialog.Open()); }
    void TearDown() override { m_dialog.DestroyWindow(); }

    QListWidget *List() { return qobject_cast<QListWidget *>(m_dialog.GetDlgItemWidget(kList)); }
    QComboBox *Icons() { return qobject_cast<QComboBox *>(m_dialog.GetDlgItemWidget(kIcons)); }
    QLineEdit *Number() { return qobject_cast<QLineEdit *>(m_dialog.GetDlgItemWidget(kNumber)); }

    ControlsDialog m_dialog;
};

TEST_F(SettingsControls, CheckListBoxKeepsChecksByIndexAndReportsTheUsersTicks)
{
    CCheckListBox list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &m_dialog));
    EXPECT_FALSE(list.SubclassDlgItem(kIcons, &m_dialog)) << "not a list box";
    for (const char *text : {"Free", "Planned", "Released"})
        list.AddString(text);
    list.InsertString(1, "Inserted");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(0, list.GetCheck(i)) << i;
    list.SetCheck(2, 1);
    list.SetCheck(3, 1);
    list.SetCheck(3, 0);
    list.SetCheck(9, 1);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 0}), (std::vector<int>{list.GetCheck(0), list.GetCheck(1), list.GetCheck(2), list.GetCheck(3)}));
    EXPECT_EQ(-1, list.GetCheck(4));
    EXPECT_EQ(0, m_dialog.m_checkChanges) << "the program's checks are quiet";

    // The user ticks item 0: the item's check box toggles and the dialog hears of it.
    List()->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(1, list.GetCheck(0));
    EXPECT_EQ(1, m_dialog.m_checkChanges);
    list.SetCurSel(3);
    EXPECT_EQ(1, m_dialog.m_selectionChanges);
    list.ResetContent();
    list.AddString("again");
    EXPECT_EQ(0, list.GetCheck(0));
    EXPECT_TRUE(List()->item(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(Qt::Unchecked, List()->item(0)->data(Qt::CheckStateRole)) << "an unchecked item shows its box";
}

TEST_F(SettingsControls, IconComboAddsSelectsAndDeletesIconsByIdAndPosition)
{
    CIconComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(kIcons, &m_dialog));
    EXPECT_EQ(0, combo.AddIcon(kIconA));
    EXPECT_EQ(1, combo.AddIcon(kIconC));
    EXPECT_EQ(CB_ERR, combo.AddIcon(9399)) << "no such icon";
    EXPECT_EQ(1, combo.InsertIcon(1, kIconB));
    ASSERT_EQ(3, combo.GetCount());
    EXPECT_EQ("9301", combo.GetLBText(0).Str());
    EXPECT_EQ("9302", combo.GetLBText(1).Str());
    EXPECT_EQ(kIconC, combo.GetIconId(2));
    EXPECT_FALSE(Icons()->itemIcon(1).isNull());

    EXPECT_EQ(2, combo.SelectIcon(kIconC));
    EXPECT_EQ(0, combo.SelectIcon(9399)) << "an unknown icon selects the first item";
    combo.SetCurSel(1);
    EXPECT_EQ(1, combo.GetCurSel());
    EXPECT_EQ(2, combo.DeleteIcon(kIconA));
    EXPECT_EQ(CB_ERR, combo.DeleteIcon(kIconA));
    EXPECT_EQ(1, combo.DeleteString(0));
    EXPECT_EQ(kIconC, combo.GetIconId(0));
    combo.ResetContent();
    EXPECT_EQ(CB_ERR, combo.SelectIcon(kIconA));
    EXPECT_EQ(combo.GetIconHeight() + 2, Icons()->view()->itemDelegate()->sizeHint({}, {}).height());
}

// The closed box shows the selected icon and nothing without a selection.
TEST_F(SettingsControls, IconComboDrawsTheSelectedIconOnly)
{
    CIconComboBox combo;
    ASSERT_TRUE(combo.SubclassDlgItem(kIcons, &m_dialog));
    combo.AddIcon(kIconA);
    Icons()->resize(80, 40);
    auto redPixels = [this] {
        const QImage image = Icons()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        return count;
    };
    combo.SetCurSel(-1);
    EXPECT_EQ(0, redPixels());
    combo.SetCurSel(0);
    EXPECT_GT(redPixels(), 100);
    EXPECT_TRUE(Icons()->itemText(0) == "9301");
}

TEST_F(SettingsControls, NumericEditKeepsDigitsOfTypedAndPastedText)
{
    CNumericEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kNumber, &m_dialog));
    QLineEdit *line = Number();
    line->setFocus();
    QTest::keyClicks(line, "1a-2 3");
    EXPECT_EQ("123", edit.GetWindowText().Str());
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ("12", edit.GetWindowText().Str());

    line->clear();
    m_dialog.m_texts.clear();
    QApplication::clipboard()->setText("-5x7");
    line->paste();
    EXPECT_EQ("57", edit.GetWindowText().Str());
    ASSERT_FALSE(m_dialog.m_texts.empty());
    for (const CString &text : m_dialog.m_texts)
        EXPECT_EQ(CNumericEdit::DigitsOf(text), text) << "the dialog never sees a non-digit";

    edit.SetWindowText("-15");
    EXPECT_EQ("15", edit.GetWindowText().Str());
    EXPECT_EQ("0815", CNumericEdit::DigitsOf("a0-8.1x5").Str());
}

TEST(ColorDialog, TheScriptedServiceAnswersColoursAndCancel)
{
    auto service = std::make_shared<CScriptedColorDialog>();
    CColorDialogService::Install(service);
    service->PlanColor(RGB(1, 2, 3));
    service->PlanCancel();

    CColorDialog first(RGB(255, 0, 0));
    EXPECT_EQ(IDOK, first.DoModal());
    EXPECT_EQ(RGB(1, 2, 3), first.GetColor());
    EXPECT_EQ(0x030201u, first.GetColor());
    EXPECT_EQ(RGB(255, 0, 0), service->LastInitial());

    CColorDialog second(RGB(0, 0, 255));
    EXPECT_EQ(IDCANCEL, second.DoModal());
    EXPECT_EQ(RGB(0, 0, 255), second.GetColor());
    EXPECT_EQ(2, service->Count());
    CColorDialogService::Install(nullptr);
    EXPECT_NE(service, CColorDialogService::Current());
}

} // namespace
