// The pieces the analysis dialogs stand on: a dialog's own accelerator table, plain-text
// copies through the clipboard and digit edits with a length limit.

#include "platform/ui/CClipboard.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CDialogAccelerators.h"
#include "platform/ui/CNumericEdit.h"
#include "platform/ui/CResources.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum : int {
    kTemplate = 9400,
    kTable = 9401,
    kEdit = 1001,
    kOtherEdit = 1002,
    kCopyCommand = 32779,
    kFindCommand = 32950,
};

class KeysDialog : public CDialog
{
public:
    KeysDialog() : CDialog(kTemplate)
    {
        MapCommand(kCopyCommand, [this] { ++m_copies; });
        MapCommand(kFindCommand, [this] { ++m_finds; });
    }
    bool Open() { return Create(kTemplate); }

    int m_copies = 0;
    int m_finds = 0;
};

class DialogAccelerators : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        CDialogTemplate dialog;
        dialog.id = kTemplate;
        dialog.size = {200, 60};
        dialog.caption = "Keys";
        dialog.controls = {
            {kEdit, ControlKind::Edit, {5, 5, 90, 14}},
            {kOtherEdit, ControlKind::Edit, {5, 25, 90, 14}},
        };
        CResources::Instance().RegisterDialog(dialog);
        CResources::Instance().RegisterAccelerators({kTable, {{"Ctrl+C", kCopyCommand}, {"Ctrl+Shift+F", kFindCommand}}});
    }
    void SetUp() override { ASSERT_TRUE(m_dialog.Open()); }
    void TearDown() override { m_dialog.DestroyWindow(); }

    QLineEdit *Edit(int id) { return qobject_cast<QLineEdit *>(m_dialog.GetDlgItemWidget(id)); }

    KeysDialog m_dialog;
};

TEST_F(DialogAccelerators, TheTableRunsTheDialogsCommandBeforeTheFocusedControlSeesTheKey)
{
    CDialogAccelerators accelerators;
    EXPECT_FALSE(accelerators.Load(9499, m_dialog)) << "no such table";
    ASSERT_TRUE(accelerators.Load(kTable, m_dialog));

    QLineEdit *edit = Edit(kEdit);
    edit->setText("selected text");
    edit->selectAll();
    edit->setFocus();
    QApplication::clipboard()->setText("before");

    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(1, m_dialog.m_copies);
    EXPECT_EQ("before", QApplication::clipboard()->text().toStdString()) << "the edit did not copy its selection";

    QTest::keyClick(Edit(kOtherEdit), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(1, m_dialog.m_finds);

    // Other keys, and the same letter with other modifiers, reach the control.
    edit->clear();
    QTest::keyClicks(edit, "cC");
    EXPECT_EQ("cC", edit->text().toStdString());
    QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(1, m_dialog.m_copies);

    // Keys of another window are not the dialog's.
    QLineEdit elsewhere;
    elsewhere.show();
    QTest::keyClick(&elsewhere, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(1, m_dialog.m_copies);

    accelerators.Unload();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(1, m_dialog.m_copies);
}

TEST_F(DialogAccelerators, TheTableEndsWithTheDialogsWindow)
{
    CDialogAccelerators accelerators;
    ASSERT_TRUE(accelerators.Load(kTable, m_dialog));
    m_dialog.DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(accelerators.IsLoaded());
    ASSERT_TRUE(m_dialog.Open());
    QTest::keyClick(Edit(kEdit), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(0, m_dialog.m_copies);
}

TEST(ClipboardText, TheWholeTextComesBackAsPlainText)
{
    // Tabs, line ends, the last line's end and a non-ASCII name, exactly.
    const CString table = "Engineer\tAV\tTR\n[ TOTAL ]\t16.00\t4.00\n\t\t\n[E1] - J\xC3\xBCrgen\t16.00\t4.00\n";
    ASSERT_TRUE(CClipboard::SetText(table));
    const std::optional<CString> back = CClipboard::GetText();
    ASSERT_TRUE(back);
    EXPECT_EQ(table.Str(), back->Str());
    const QMimeData *data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasText());
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(table.GetString(), table.GetLength()))
        << "no terminator or padding travels with it";

    CClipboard::Empty();
    EXPECT_FALSE(CClipboard::GetText());
}

TEST_F(DialogAccelerators, ADigitEditCountsItsLimitInDigits)
{
    CNumericEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(kEdit, &m_dialog));
    edit.SetLimitText(4);
    QLineEdit *line = Edit(kEdit);
    line->setFocus();
    QTest::keyClicks(line, "20a245");
    EXPECT_EQ("2024", edit.GetWindowText().Str()) << "typing stops at the limit";

    line->clear();
    QApplication::clipboard()->setText("1x2345");
    line->paste();
    EXPECT_EQ("1234", edit.GetWindowText().Str()) << "non-digits go before the limit counts";

    edit.SetWindowText("-7");
    EXPECT_EQ("7", edit.GetWindowText().Str());
    edit.SetLimitText(0);
    edit.SetWindowText("1234567");
    EXPECT_EQ("1234567", edit.GetWindowText().Str());
}

} // namespace
