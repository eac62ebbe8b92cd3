#include "platform/ui/CPropertyPage.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CResources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

enum : int { kFirstTemplate = 9400, kSecondTemplate = 9401, kThirdTemplate = 9402, kEdit = 1001 };

std::vector<std::string> g_log;

class LoggingPage : public CPropertyPage
{
public:
    LoggingPage(int templateId, std::string name) : CPropertyPage(templateId), m_name(std::move(name))
    {
        MapNotify(kEdit, EN_CHANGE, [this] { SetModified(); });
    }
    bool OnSetActive() override
    {
        g_log.push_back(m_name + ".active");
        return CPropertyPage::OnSetActive();
    }
    bool OnKillActive() override
    {
        g_log.push_back(m_name + ".leave");
        return m_mayLeave;
    }
    void OnOK() override { g_log.push_back(m_name + ".ok"); }
    void OnCancel() override { g_log.push_back(m_name + ".cancel"); }

    bool m_mayLeave = true;

protected:
    bool OnInitDialog() override
    {
        g_log.push_back(m_name + ".init");
        return CPropertyPage::OnInitDialog();
    }

private:
    std::string m_name;
};

class ApplySheet : public CPropertySheet
{
public:
    ApplySheet() : CPropertySheet("Sheet")
    {
        MapCommand(ID_APPLY_NOW, [this] {
            g_log.push_back("sheet.apply");
            for (int i = 0; i < GetPageCount(); ++i)
                GetPage(i)->SetModified(false);
        });
    }
};

class PropertySheet : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const char *captions[] = {"First", "Second", "Third"};
        for (int i = 0; i < 3; ++i) {
            CDialogTemplate page;
            page.id = kFirstTemplate + i;
            page.size = {150 + 20 * i, 80};
            page.caption = captions[i];
            page.controls = {{kEdit, ControlKind::Edit, {5, 5, 80, 12}}};
            CResources::Instance().RegisterDialog(page);
        }
    }
    void SetUp() override { g_log.clear(); }

    int Run(CPropertySheet &sheet, const std::function<void(CPropertySheet &)> &whileOpen)
    {
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            whileOpen(sheet);
            if (sheet.IsWindow())
                QTimer::singleShot(0, &call, [&] {
                    if (sheet.IsWindow())
                        sheet.EndDialog(IDABORT);
                });
        });
        return sheet.DoModal();
    }
    static QTabWidget *Tabs(CPropertySheet &s) { return s.GetWidget()->findChild<QTabWidget *>(); }
    static void Press(CPropertySheet &s, int id) { qobject_cast<QAbstractButton *>(s.GetDlgItemWidget(id))->click(); }

    LoggingPage m_first{kFirstTemplate, "first"};
    LoggingPage m_second{kSecondTemplate, "second"};
    LoggingPage m_third{kThirdTemplate, "third"};
};

TEST_F(PropertySheet, PagesAreCreatedWhenFirstShownAndOnlyShownPagesRunOk)
{
    CPropertySheet sheet("Settings");
    sheet.AddPage(&m_first);
    sheet.AddPage(&m_second);
    sheet.AddPage(&m_third);
    const int result = Run(sheet, [&](CPropertySheet &s) {
        EXPECT_EQ("Settings", s.GetWidget()->windowTitle().toStdString());
        ASSERT_EQ(3, Tabs(s)->count());
        EXPECT_EQ("Second", Tabs(s)->tabText(1).toStdString());
        EXPECT_TRUE(m_first.IsWindow());
        EXPECT_FALSE(m_second.IsWindow());
        Tabs(s)->setCurrentIndex(2);
        EXPECT_TRUE(m_third.IsWindow());
        EXPECT_EQ(&m_third, s.GetActivePage());
        Press(s, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ((std::vector<std::string>{"first.init", "first.active", "first.leave", "third.init", "third.active",
                                        "third.leave", "first.ok", "third.ok"}),
              g_log);
    EXPECT_FALSE(m_first.IsWindow()) << "the pages go with the sheet";
}

// A page created after the sheet opened shows its controls, and every tab stays in sight.
TEST_F(PropertySheet, APageFirstShownLaterIsVisibleWithAllTabsInSight)
{
    CPropertySheet sheet("Settings");
    sheet.AddPage(&m_first);
    sheet.AddPage(&m_second);
    sheet.AddPage(&m_third);
    Run(sheet, [&](CPropertySheet &s) {
        QApplication::processEvents();
        Tabs(s)->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_TRUE(m_second.GetWidget()->isVisible());
        EXPECT_TRUE(m_second.GetDlgItemWidget(kEdit)->isVisible());
        EXPECT_FALSE(Tabs(s)->usesScrollButtons());
        s.EndDialog(IDCANCEL);
    });
}

TEST_F(PropertySheet, APageThatRefusesToBeLeftStaysActive)
{
    CPropertySheet sheet("Settings");
    sheet.AddPage(&m_first);
    sheet.AddPage(&m_second);
    m_first.m_mayLeave = false;
    const int result = Run(sheet, [&](CPropertySheet &s) {
        Tabs(s)->setCurrentIndex(1);
        EXPECT_EQ(0, Tabs(s)->currentIndex());
        EXPECT_FALSE(m_second.IsWindow());
        Press(s, IDOK);
        EXPECT_TRUE(s.IsWindow()) << "OK waits for the page";
        m_first.m_mayLeave = true;
        Press(s, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("first.cancel", g_log.back());
}

TEST_F(PropertySheet, ApplyFollowsTheModifiedMarksAndTheSheetHandlesIt)
{
    ApplySheet sheet;
    sheet.AddPage(&m_first);
    sheet.AddPage(&m_second);
    const int result = Run(sheet, [&](CPropertySheet &s) {
        QWidget *apply = s.GetDlgItemWidget(ID_APPLY_NOW);
        EXPECT_FALSE(apply->isEnabled());
        qobject_cast<QLineEdit *>(m_first.GetDlgItemWidget(kEdit))->setText("changed");
        EXPECT_TRUE(m_first.IsModified());
        EXPECT_TRUE(apply->isEnabled());
        Press(s, ID_APPLY_NOW);
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_TRUE(s.IsWindow()) << "Apply keeps the sheet open";
        Press(s, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ((std::vector<std::string>{"first.init", "first.active", "sheet.apply", "first.cancel"}), g_log)
        << "the sheet takes Apply itself; the pages' OK steps do not run";
}

TEST_F(PropertySheet, TheDefaultApplyRunsTheShownPagesAndClearsTheMarks)
{
    CPropertySheet sheet;
    sheet.AddPage(&m_first);
    sheet.AddPage(&m_second);
    m_second.SetModified();
    Run(sheet, [&](CPropertySheet &s) {
        EXPECT_TRUE(s.IsApplyEnabled());
        Press(s, ID_APPLY_NOW);
        EXPECT_FALSE(m_second.IsModified());
        EXPECT_FALSE(s.GetDlgItemWidget(ID_APPLY_NOW)->isEnabled());
        s.EndDialog(IDCANCEL);
    });
    EXPECT_EQ((std::vector<std::string>{"first.init", "first.active", "first.leave", "first.ok"}), g_log);
}

} // namespace
