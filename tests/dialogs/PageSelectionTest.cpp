#include "dialogs/CPageSelection.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CPropertySheet.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<std::string> Checked(CPageSelection &page, int id)
{
    std::vector<std::string> codes;
    auto *list = qobject_cast<QListWidget *>(page.GetDlgItemWidget(id));
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            codes.push_back(CPageSelection::CodeOfItem(list->item(i)->text().toStdString()).Str());
    }
    return codes;
}

class SelectionPage : public ::testing::Test
{
protected:
    SelectionPage()
    {
        for (const char *code : {"C1", "C10"})
            m_doc.m_serviceCenters.AddCenter(Center(code));
        for (const char *code : {"A", "B", "C1", "C10"})
            m_doc.m_serviceAreas.AddArea(Area(code));
        for (const char *code : {"S1", "S2"}) {
            CSkill skill;
            skill.code = code;
            skill.description = CString("Skill ") + code;
            m_doc.m_skills.AddSkill(skill);
        }
        m_page.SetSource(&m_doc);
    }
    static CServiceCenter Center(const char *code)
    {
        CServiceCenter centre;
        centre.cwoc = code;
        centre.dsca = CString("Centre ") + code;
        return centre;
    }
    static CServiceArea Area(const char *code)
    {
        CServiceArea area;
        area.csar = code;
        area.dsca = CString("Area ") + code;
        return area;
    }

    // Runs a sheet holding the page; whileOpen acts on it, then the sheet is ended by OK.
    int Run(const std::function<void(CPropertySheet &)> &whileOpen)
    {
        CPropertySheet sheet("User Settings");
        sheet.AddPage(&m_page);
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            whileOpen(sheet);
            if (sheet.IsWindow())
                qobject_cast<QAbstractButton *>(sheet.GetDlgItemWidget(IDOK))->click();
        });
        return sheet.DoModal();
    }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    CPageSelection m_page;
};

TEST(SelectionCodes, ItemCodesAndCodeLists)
{
    EXPECT_EQ("C1", CPageSelection::CodeOfItem("[C1  ] - Centre C1").Str());
    EXPECT_EQ("", CPageSelection::CodeOfItem("[ ] - ").Str());
    using Codes = std::set<std::string>;
    EXPECT_EQ((Codes{"C10", "C1"}), CPageSelection::CodesOf("^C10^C1"));
    EXPECT_EQ((Codes{""}), CPageSelection::CodesOf("^"));
    EXPECT_EQ((Codes{"A", ""}), CPageSelection::CodesOf("^A  ^^"));
    EXPECT_EQ((Codes{}), CPageSelection::CodesOf(""));
}

// A code is checked exactly when the stored list holds it as a whole code: C1 is not
// found inside C10, and a stored "^C10^C1" keeps C1 through OK.
TEST_F(SelectionPage, StoredCodeListsCheckExactCodesAndOkKeepsThem)
{
    struct Case
    {
        const char *stored;
        std::vector<std::string> checked;
        const char *written;
    } cases[] = {
        {"^C1^C10", {"C1", "C10"}, "^C1^C10"}, {"^C10^C1", {"C1", "C10"}, "^C1^C10"},
        {"^C10", {"C10"}, "^C10"},              {"^", {""}, "^"},
        {"^^B", {"", "B"}, "^^B"},              {"^A^^", {"", "A"}, "^^A"},
        {"", {}, ""},
    };
    for (const bool pending : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "stored \"" << c.stored << "\"" << (pending ? " on activation" : " at opening"));
            m_page.m_areas = pending ? CString("^B") : CString(c.stored);
            m_page.m_pendingData = 0;
            std::vector<std::string> shown;
            Run([&](CPropertySheet &) {
                if (pending) {
                    // What the editor does when another code is loaded while the page shows.
                    m_page.m_areas = c.stored;
                    m_page.m_pendingData = 1;
                    m_page.OnSetActive();
                }
                shown = Checked(m_page, IDC_PAGE_SELECTION_AREAS);
            });
            EXPECT_EQ(c.checked, shown);
            EXPECT_EQ(c.written, m_page.m_areas.Str());
        }
    }
}

TEST_F(SelectionPage, APageNeverShownKeepsItsListsAndTheAllSkillsChoiceFollowsTheDocument)
{
    m_page.m_centres = "^C10^C1";
    m_page.m_allSkills = 1;
    m_doc.m_settings.alsk = 0;
    // Not shown: nothing is read back from controls.
    EXPECT_FALSE(m_page.IsWindow());
    EXPECT_EQ("^C10^C1", m_page.m_centres.Str());

    Run([&](CPropertySheet &) {
        EXPECT_EQ(0, m_page.m_allSkills) << "the document's current choice";
        EXPECT_TRUE(qobject_cast<QAbstractButton *>(m_page.GetDlgItemWidget(IDC_PAGE_SELECTION_ANY_SKILL))->isChecked());
        qobject_cast<QAbstractButton *>(m_page.GetDlgItemWidget(IDC_PAGE_SELECTION_ALL_SKILLS))->click();
        EXPECT_EQ(1, m_page.m_allSkills);
        EXPECT_FALSE(m_page.IsModified()) << "the skills choice does not enable Apply";
        auto *skills = qobject_cast<QListWidget *>(m_page.GetDlgItemWidget(IDC_PAGE_SELECTION_SKILLS));
        skills->item(0)->setCheckState(Qt::Checked);
        EXPECT_TRUE(m_page.IsModified());
        EXPECT_TRUE(m_page.GetDlgItemWidget(IDC_PAGE_SELECTION_AVAILABILITY)->isHidden()) << "no availability types";
        EXPECT_EQ("", m_page.GetDlgItemText(IDC_PAGE_SELECTION_AVAILABILITY_LABEL).Str());
        EXPECT_EQ("Skills", m_page.GetDlgItemText(IDC_PAGE_SELECTION_SKILLS_LABEL).Str());
    });
    EXPECT_EQ("^C1^C10", m_page.m_centres.Str());
    EXPECT_EQ("^", m_page.m_skills.Str()) << "the blank skill alone";
    EXPECT_EQ("", m_page.m_availabilityTypes.Str());
    EXPECT_EQ(1, m_page.m_listsShown);
}

} // namespace
