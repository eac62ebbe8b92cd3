#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CScriptedMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

enum : int {
    kDialogTemplate = 9200,
    kNameEdit = 1001,
    kCountEdit = 1002,
    kFactorEdit = 1003,
    kActiveCheck = 1004,
    kModeCombo = 1005,
    kApplyButton = 1006,
    kNamesList = 1007,
};

class TestDialog : public CDialog
{
public:
    TestDialog() : CDialog(kDialogTemplate)
    {
        MapCommand(kApplyButton, [this] { ++m_applyCount; });
        MapNotify(kModeCombo, CBN_SELCHANGE, [this] { ++m_modeChanges; });
    }

    CString m_name = "first";
    int m_count = 3;
    double m_factor = 1.5;
    int m_active = 1;
    int m_mode = 1;
    int m_applyCount = 0;
    int m_modeChanges = 0;
    std::function<void(TestDialog &)> m_whenOpen;

protected:
    bool OnInitDialog() override
    {
        auto *combo = static_cast<CComboBox *>(GetDlgItem(kModeCombo));
        combo->AddString("Zero");
        combo->AddString("One");
        combo->AddString("Two");
        CDialog::OnInitDialog();
        if (m_whenOpen)
            QTimer::singleShot(0, GetWidget(), [this] { m_whenOpen(*this); });
        return true;
    }

    void DoDataExchange(CDataExchange *pDX) override
    {
        DDX_Text(pDX, kNameEdit, m_name);
        DDX_Text(pDX, kCountEdit, m_count);
        DDX_Text(pDX, kFactorEdit, m_factor);
        DDX_Check(pDX, kActiveCheck, m_active);
        DDX_CBIndex(pDX, kModeCombo, m_mode);
    }
};

QWidget *Control(CDialog &dialog, int id)
{
    return dialog.GetDlgItemWidget(id);
}

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CDialogTemplate dialog;
        dialog.id = kDialogTemplate;
        dialog.size = {172, 114};
        dialog.caption = "Test dialog";
        dialog.controls = {
            {kNameEdit, ControlKind::Edit, {6, 6, 114, 12}},
            {kCountEdit, ControlKind::Edit, {6, 23, 114, 12}},
            {kFactorEdit, ControlKind::Edit, {6, 40, 114, 12}},
            {kActiveCheck, ControlKind::CheckBox, {6, 57, 114, 12}, "Active"},
            {kModeCombo, ControlKind::ComboBox, {6, 74, 114, 12}},
            {kApplyButton, ControlKind::PushButton, {126, 6, 40, 14}, "Apply"},
            {kNamesList, ControlKind::ListBox, {6, 91, 114, 17}},
            {IDOK, ControlKind::DefPushButton, {126, 74, 40, 14}, "OK"},
            {IDCANCEL, ControlKind::PushButton, {126, 91, 40, 14}, "Cancel"},
        };
        CResources::Instance().RegisterDialog(dialog);
        CMessageBoxService::Install(m_boxes);
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    std::shared_ptr<CScriptedMessageBox> m_boxes = std::make_shared<CScriptedMessageBox>();
};

TEST_F(DialogTest, OkReadsEveryFieldBackIntoTheMembers)
{
    TestDialog dialog;
    dialog.m_whenOpen = [](TestDialog &d) {
        EXPECT_EQ(qobject_cast<QLineEdit *>(Control(d, kNameEdit))->text(), QStringLiteral("first"));
        EXPECT_EQ(qobject_cast<QComboBox *>(Control(d, kModeCombo))->currentIndex(), 1);
        qobject_cast<QLineEdit *>(Control(d, kNameEdit))->setText(QStringLiteral("second"));
        qobject_cast<QLineEdit *>(Control(d, kCountEdit))->setText(QStringLiteral(" 42 "));
        qobject_cast<QLineEdit *>(Control(d, kFactorEdit))->setText(QStringLiteral("2.25"));
        qobject_cast<QAbstractButton *>(Control(d, kActiveCheck))->click();
        qobject_cast<QPushButton *>(Control(d, kApplyButton))->click();
        qobject_cast<QPushButton *>(Control(d, IDOK))->click();
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, CString("second"));
    EXPECT_EQ(dialog.m_count, 42);
    EXPECT_DOUBLE_EQ(dialog.m_factor, 2.25);
    EXPECT_EQ(dialog.m_active, 0);
    EXPECT_EQ(dialog.m_applyCount, 1);
    EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(DialogTest, InvalidNumberShowsAMessageAndKeepsTheDialogOpen)
{
    TestDialog dialog;
    dialog.m_whenOpen = [this](TestDialog &d) {
        qobject_cast<QLineEdit *>(Control(d, kCountEdit))->setText(QStringLiteral("12x"));
        qobject_cast<QPushButton *>(Control(d, IDOK))->click();
        EXPECT_TRUE(d.IsWindow());
        EXPECT_EQ(m_boxes->Count(), 1);
        EXPECT_EQ(m_boxes->Last().request.text, CString("Please enter an integer."));
        QTest::keyClick(d.GetWidget(), Qt::Key_Escape);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_count, 3) << "nothing is saved until every field passes";
}

TEST_F(DialogTest, ComboSelectionByTheUserIsANotification)
{
    TestDialog dialog;
    dialog.m_whenOpen = [](TestDialog &d) {
        auto *combo = qobject_cast<QComboBox *>(Control(d, kModeCombo));
        emit combo->activated(2);
        combo->setCurrentIndex(2);
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_modeChanges, 1);
    EXPECT_EQ(dialog.m_mode, 1) << "EndDialog alone does not exchange data";
}

// A dialog that finds in OnInitDialog that it has nothing to show and ends itself.
class SelfEndingDialog : public CDialog
{
public:
    SelfEndingDialog() : CDialog(kDialogTemplate) {}

protected:
    bool OnInitDialog() override
    {
        CDialog::OnInitDialog();
        EndDialog(IDABORT);
        return true;
    }
};

TEST_F(DialogTest, DialogEndedWhileInitialisingIsNeverShown)
{
    bool shown = false;
    QTimer guard; // closes the dialog should it wrongly be shown
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&shown] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            modal->done(IDCANCEL);
        }
    });
    guard.start(50);
    SelfEndingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(DialogTest, ModelessDialogBelongsToItsParentAndCancelOnlyHidesIt)
{
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, 0, QRect(50, 50, 500, 400), true));
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialogTemplate, &owner));
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_EQ(dialog.GetOwner(), &owner);
    EXPECT_EQ(qobject_cast<QLineEdit *>(Control(dialog, kNameEdit))->text(), QStringLiteral("first"))
        << "OnInitDialog filled the controls";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "modeless: the owner stays usable";

    QTest::keyClick(dialog.GetWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.IsWindow()) << "the caller destroys a modeless dialog";
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_FALSE(dialog.IsWindow());
}

TEST_F(DialogTest, ListAndComboSearchAfterTheStartAndWrapAround)
{
    TestDialog dialog; // its combo box holds Zero, One, Two
    ASSERT_TRUE(dialog.Create(kDialogTemplate, nullptr));
    auto *combo = static_cast<CComboBox *>(dialog.GetDlgItem(kModeCombo));
    auto *list = static_cast<CListBox *>(dialog.GetDlgItem(kNamesList));
    for (const char *name : {"Zero", "One", "Two"})
        list->AddString(name);
    const struct
    {
        int start;
        const char *text;
        bool exact;
        int found;
    } cases[] = {
        {-1, "t", false, 2}, {2, "z", false, 0},   {0, "one", true, 1}, {-1, "On", true, -1},
        {1, "o", false, 1},  {-7, "Two", false, 2}, {4, "", false, 0},   {-1, "x", false, -1},
    };
    // A start that names no item searches from the top.
    for (const auto &c : cases) {
        const int inCombo = c.exact ? combo->FindStringExact(c.start, c.text) : combo->FindString(c.start, c.text);
        const int inList = c.exact ? list->FindStringExact(c.start, c.text) : list->FindString(c.start, c.text);
        EXPECT_EQ(inCombo, c.found) << c.start << " " << c.text;
        EXPECT_EQ(inList, c.found) << c.start << " " << c.text;
    }
    dialog.DestroyWindow();
}

TEST_F(DialogTest, MissingTemplateFails)
{
    CDialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create(4711));
}

} // namespace
