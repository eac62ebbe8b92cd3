#include "platform/ui/CDocument.h"
#include "platform/ui/CFormView.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CFrameWnd.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

enum : int { kForm = 9400, kNameEdit = 1401, kFrame = 9401, kPaneHost = 59408 };

class NameForm : public CFormView
{
public:
    NameForm() : CFormView(kForm)
    {
        MapNotify(kNameEdit, EN_CHANGE, [this] { ++m_changes; });
    }
    CString m_name = "Anna";
    int m_changes = 0;

protected:
    void DoDataExchange(CDataExchange *pDX) override { DDX_Text(pDX, kNameEdit, m_name); }
};

TEST(FormViewTest, ControlsOfTheTemplateExchangeDataAndNotifyTheView)
{
    CResources::Instance().RegisterDialog({kForm, {114, 34}, "", true, {{kNameEdit, ControlKind::Edit, {3, 3, 86, 12}}}});
    CDocument document;
    NameForm form;
    ASSERT_TRUE(form.Create(nullptr));
    form.SetDocument(&document);
    form.OnInitialUpdate();
    auto *edit = qobject_cast<QLineEdit *>(form.GetDlgItemWidget(kNameEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("Anna"));
    const int changesBefore = form.m_changes;
    edit->setText(QStringLiteral("Bert"));
    EXPECT_EQ(form.m_changes, changesBefore + 1);
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(form.m_name, CString("Bert"));
    EXPECT_EQ(document.GetViews().size(), 1u);
}

TEST(StatusBarTest, PanesShowTheirStringUntilTheirTextIsSet)
{
    CResources::Instance().SetString(kPaneHost, "Host:");
    CFrameWnd frame;
    ASSERT_TRUE(frame.LoadFrame(kFrame));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    const int indicators[] = {ID_SEPARATOR, kPaneHost};
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));
    EXPECT_EQ(bar.GetPaneText(1), CString("Host:"));
    EXPECT_EQ(bar.CommandToIndex(kPaneHost), 1);
    EXPECT_TRUE(bar.SetPaneText(1, "Host: erp01  ,  Company: 100"));
    EXPECT_EQ(bar.GetPaneText(1), CString("Host: erp01  ,  Company: 100"));
    const QList<QLabel *> panes = frame.GetMainWindow()->statusBar()->findChildren<QLabel *>();
    ASSERT_GE(panes.size(), 2);
    for (const QLabel *pane : panes)
        EXPECT_EQ(pane->textFormat(), Qt::PlainText) << "database texts never turn into markup";
    EXPECT_FALSE(bar.SetPaneText(2, "none"));
}

} // namespace
