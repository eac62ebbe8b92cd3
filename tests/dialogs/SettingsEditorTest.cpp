#include "DialogTestSupport.h"
#include "DocumentDatabase.h"

#include "dialogs/CSettingsEditor.h"
#include "dialogs/CSheetMain.h"
#include "model/ValueConversions.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const COleDateTime Now(2024, 3, 4, 14, 0, 0);

void Press(CWnd &window, int id)
{
    qobject_cast<QAbstractButton *>(window.GetDlgItemWidget(id))->click();
}

// Two stored codes, A and B, each with its own values in every table, also in the fields
// that no page edits; the document works on A.
CUserSettings Stored(const char *code, int variant)
{
    CUserSettings s;
    s.seco = code;
    s.dsca = CString("Code ") + code;
    s.pbst = COleDateTime(2024, 3, 1, 0, 0, 0);
    s.pbet = COleDateTime(2024, 3, 11, 23, 59, 59);
    s.rlst = 99;
    s.rlen = 99;
    s.vers = 0;
    s.scse = variant == 1 ? "^C10^C1" : "^C10";
    s.sase = variant == 1 ? "^A" : "^^B";
    s.skse = variant == 1 ? "^S1" : "^S2";
    s.avse = variant == 1 ? "^WORK" : "";
    s.cfse = variant == 1 ? "CF1" : "CF2";
    s.orpo = variant == 1 ? "0201" : "0102";
    s.tobe = variant == 1 ? "0020" : "05";
    s.cvmt = 3 + variant;
    s.prsh = 20;
    s.rein = 10 + variant;
    s.cfro = 0x123456 + variant;
    s.ccmp = 0x654321 + variant;
    s.dsuo = variant == 1 ? "7" : "3";
    s.obdc = "2";
    s.cpts = "\x01" "1.00\x02" "255\x01";
    s.alsk = 1;
    return s;
}

class SettingsEditor : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_colors = std::make_shared<CScriptedColorDialog>();
        CColorDialogService::Install(m_colors);
        m_db = std::make_unique<DocumentDatabase>(GetParam());
        ASSERT_TRUE(m_db->IsOpen());
        ASSERT_TRUE(Doc().m_dataAccess.Insert(Stored("A", 1)));
        ASSERT_TRUE(Doc().m_dataAccess.Insert(Stored("B", 2)));
        Doc().m_settings = m_db->Stored("A");
        Doc().m_settingsList.AddSettings(Doc().m_settings);
        for (const char *code : {"C1", "C10"}) {
            CServiceCenter centre;
            centre.cwoc = code;
            Doc().m_serviceCenters.AddCenter(centre);
        }
        for (const char *code : {"A", "B"}) {
            CServiceArea area;
            area.csar = code;
            Doc().m_serviceAreas.AddArea(area);
        }
        for (const char *code : {"S1", "S2"}) {
            CSkill skill;
            skill.code = code;
            Doc().m_skills.AddSkill(skill);
        }
        CAvailabilityType work;
        work.code = "WORK";
        Doc().m_availabilityTypes.AddType(work);
        CPriorityTimeScale scale;
        scale.threshold = 1.0;
        Doc().m_priorityTimeScales.AddTimeScale(scale);
    }
    void TearDown() override
    {
        m_db.reset();
        CColorDialogService::Install(nullptr);
        CMessageBoxService::Install(nullptr);
    }

    CPlandoraDoc &Doc() { return m_db->Doc(); }

    // Runs the editor; whileOpen acts on the sheet once it shows. A sheet still open
    // afterwards is ended with IDABORT (the editor then answers 2).
    int Edit(int mode, const std::function<void(CSheetMain &)> &whileOpen, const CString &code = "A")
    {
        CSettingsEditor editor;
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            CSheetMain &sheet = *editor.GetSheet();
            sheet.SetClock([] { return Now; });
            whileOpen(sheet);
            if (sheet.IsWindow())
                QTimer::singleShot(0, &call, [&] {
                    if (editor.GetSheet() && editor.GetSheet()->IsWindow())
                        editor.GetSheet()->EndDialog(IDABORT);
                });
        });
        return editor.EditSettings(code, mode, 0, &Doc());
    }
    static void Click(CPropertyPage &page, int id) { qobject_cast<QAbstractButton *>(page.GetDlgItemWidget(id))->click(); }
    static void Tick(CPropertyPage &page, int id, int item, bool on = true)
    {
        qobject_cast<QListWidget *>(page.GetDlgItemWidget(id))->item(item)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    static void Type(CPropertyPage &page, int id, const char *text)
    {
        QLineEdit *edit = qobject_cast<QLineEdit *>(page.GetDlgItemWidget(id));
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<DocumentDatabase> m_db;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::shared_ptr<CScriptedColorDialog> m_colors;
};

// What the pages do not edit and what they edit without being touched, compared field by
// field between two records.
void ExpectSameStoredValues(const CUserSettings &expected, const CUserSettings &actual)
{
    EXPECT_EQ(expected.seco.Str(), actual.seco.Str());
    EXPECT_EQ(expected.dsca.Str(), actual.dsca.Str());
    EXPECT_EQ(expected.scse.Str(), actual.scse.Str());
    EXPECT_EQ(expected.sase.Str(), actual.sase.Str());
    EXPECT_EQ(expected.skse.Str(), actual.skse.Str());
    EXPECT_EQ(expected.avse.Str(), actual.avse.Str());
    EXPECT_EQ(expected.cfse.Str(), actual.cfse.Str());
    EXPECT_EQ(expected.orpo.Str(), actual.orpo.Str());
    EXPECT_EQ(expected.tobe.Str(), actual.tobe.Str());
    EXPECT_EQ(expected.cpts.Str(), actual.cpts.Str());
    EXPECT_EQ(expected.dsuo.Str(), actual.dsuo.Str());
    EXPECT_EQ(expected.obdc.Str(), actual.obdc.Str());
    EXPECT_EQ(expected.cvmt, actual.cvmt);
    EXPECT_EQ(expected.prsh, actual.prsh);
    EXPECT_EQ(expected.rein, actual.rein);
    EXPECT_EQ(expected.cfro, actual.cfro);
    EXPECT_EQ(expected.ccmp, actual.ccmp);
    EXPECT_EQ(expected.pbst, actual.pbst);
    EXPECT_EQ(expected.pbet, actual.pbet);
}

// OK without a change writes the stored record back with the relative horizon of the
// moment; the document takes the stored record, only the all-or-any skills choice stays
// the document's (the Selection page is never shown).
TEST_P(SettingsEditor, OkUnchangedRewritesTheStoredValues)
{
    const CUserSettings before = m_db->Stored("A");
    Doc().m_settings.scse = "^C1"; // chosen in the selection bar, not saved
    Doc().m_settings.alsk = 0;
    const int result = Edit(CSettingsEditor::AllPages, [](CSheetMain &sheet) { Press(sheet, IDOK); });
    EXPECT_EQ(1, result);
    EXPECT_EQ(0, m_boxes->Count());
    const CUserSettings stored = m_db->Stored("A");
    ExpectSameStoredValues(before, stored);
    EXPECT_EQ(3, stored.rlst) << "1 March 00:00 to 4 March 14:00";
    EXPECT_EQ(7, stored.rlen) << "4 March 14:00 to 11 March 23:59:59";
    EXPECT_EQ(0, stored.alsk) << "the document's choice";
    ExpectSameStoredValues(stored, Doc().m_settings);
    EXPECT_EQ(0, Doc().m_settings.alsk);
    EXPECT_EQ(3, Doc().m_settings.rlst);
    EXPECT_EQ(1, Doc().m_settingsList.GetCount());
}

// The sort fields open from the stored settings: a sort chosen with Sort Unassigned View
// lives in memory only until Save current User Settings stores it, and OK on either sheet
// gives the document the stored fields back, as it does every field not saved; another
// code brings its own stored fields.
TEST_P(SettingsEditor, TheSortFieldsOpenFromTheStoredSettings)
{
    const CUserSettings stored = m_db->Stored("A");
    ASSERT_EQ("7", stored.dsuo.Str());
    for (int mode : {CSettingsEditor::ColourPages, CSettingsEditor::AllPages}) {
        SCOPED_TRACE(mode);
        // Chosen with Sort Unassigned View and not saved.
        Doc().m_settings.dsuo = "9";
        Doc().m_settings.dsua = "4";
        Doc().m_settings.dspr = 2;
        EXPECT_EQ(1, Edit(mode, [&](CSheetMain &sheet) {
                      ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageOrder));
                      EXPECT_EQ(StringToInt(stored.dsuo), Combo(sheet.m_pageOrder, IDC_ORDER_SORT_ORDERS)->currentIndex());
                      EXPECT_EQ(StringToInt(stored.dsua),
                                Combo(sheet.m_pageOrder, IDC_ORDER_SORT_ACTIVITIES)->currentIndex());
                      Press(sheet, IDOK);
                  }));
        for (const CUserSettings &s : {m_db->Stored("A"), Doc().m_settings}) {
            EXPECT_EQ(stored.dsuo.Str(), s.dsuo.Str());
            EXPECT_EQ(stored.dsua.Str(), s.dsua.Str());
            EXPECT_EQ(stored.dspr, s.dspr);
        }
    }
    EXPECT_EQ(1, Edit(CSettingsEditor::AllPages, [](CSheetMain &sheet) {
                  Pick(sheet.m_pageSetting, IDC_GENERAL_CODE, Combo(sheet.m_pageSetting, IDC_GENERAL_CODE)->findText("B"));
                  Press(sheet, IDOK);
              }));
    EXPECT_EQ("B", Doc().m_settings.seco.Str());
    EXPECT_EQ("3", Doc().m_settings.dsuo.Str()) << "code B's own sort field";
}

// Apply stores at once and disables Apply; a later Cancel answers 2 and keeps the values.
TEST_P(SettingsEditor, ApplyThenCancelAnswersTwoWithTheValuesKept)
{
    const int result = Edit(CSettingsEditor::AllPages, [this](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageRefresh));
        Type(sheet.m_pageRefresh, IDC_REFRESH_INTERVAL, "45");
        EXPECT_TRUE(sheet.IsApplyEnabled());
        Press(sheet, ID_APPLY_NOW);
        EXPECT_TRUE(sheet.IsWindow());
        EXPECT_FALSE(sheet.IsApplyEnabled());
        EXPECT_EQ(45, m_db->Stored("A").rein);
        EXPECT_EQ(45, Doc().m_settings.rein);
        Press(sheet, IDCANCEL);
    });
    EXPECT_EQ(2, result);
    EXPECT_EQ(0, m_boxes->Count());
    EXPECT_EQ(45, m_db->Stored("A").rein);
    EXPECT_EQ(45, Doc().m_settings.rein);
    EXPECT_EQ("CF1", m_db->Stored("A").cfse.Str()) << "a field no page edits";
}

// An edit on every page of mode 10 reaches the database and the document; what no page
// edits keeps its stored value.
TEST_P(SettingsEditor, AnEditOnEveryPageRoundTripsThroughTheDatabase)
{
    m_colors->PlanColor(RGB(0, 0, 0));
    const int result = Edit(CSettingsEditor::AllPages, [](CSheetMain &sheet) {
        LineEdit(sheet.m_pageSetting, IDC_GENERAL_DESCRIPTION)->setText("Night shift");
        CWnd::NotifyParent(sheet.m_pageSetting.GetDlgItemWidget(IDC_GENERAL_DESCRIPTION), EN_KILLFOCUS);
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageOrder));
        Click(sheet.m_pageOrder, IDC_ORDER_SHOW_FREE);
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pagePlan));
        Click(sheet.m_pagePlan, IDC_PLAN_SHOW_COMPLETED);
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSelection));
        Tick(sheet.m_pageSelection, IDC_PAGE_SELECTION_CENTRES, 1, false); // C10
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageRefresh));
        Type(sheet.m_pageRefresh, IDC_REFRESH_INTERVAL, "45");
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageColors));
        Click(sheet.m_pageColors, IDC_COLORS_PRIORITY_BUTTON);
        Press(sheet, IDOK);
    });
    EXPECT_EQ(1, result);
    EXPECT_EQ(0, m_boxes->Count());
    for (const CUserSettings &s : {m_db->Stored("A"), Doc().m_settings}) {
        EXPECT_EQ("Night shift", s.dsca.Str());
        EXPECT_EQ(0, s.vfro);
        EXPECT_EQ(0, s.vcmp);
        EXPECT_EQ("^C1", s.scse.Str());
        EXPECT_EQ(45, s.rein);
        EXPECT_EQ("\x01" "1.00\x02" "1\x01", s.cpts.Str());
        EXPECT_EQ("CF1", s.cfse.Str());
        EXPECT_EQ("0020", s.tobe.Str());
        EXPECT_EQ(4, s.cvmt);
        EXPECT_EQ("7", s.dsuo.Str());
    }
    EXPECT_EQ("Code B", m_db->Stored("B").dsca.Str());
}

// Another code picked after the Selection page was shown: OK saves the new code with its
// own lists, never the marks of the first code.
TEST_P(SettingsEditor, ACodeSwitchSavesTheNewCodesSelection)
{
    const int result = Edit(CSettingsEditor::AllPages, [](CSheetMain &sheet) {
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSelection));
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageSetting));
        Pick(sheet.m_pageSetting, IDC_GENERAL_CODE, Combo(sheet.m_pageSetting, IDC_GENERAL_CODE)->findText("B"));
        Press(sheet, IDOK);
    });
    EXPECT_EQ(1, result);
    const CUserSettings b = m_db->Stored("B");
    EXPECT_EQ("^C10", b.scse.Str());
    EXPECT_EQ("^^B", b.sase.Str());
    EXPECT_EQ("^S2", b.skse.Str());
    EXPECT_EQ("", b.avse.Str());
    EXPECT_EQ("Code B", b.dsca.Str());
    EXPECT_EQ("CF2", b.cfse.Str());
    EXPECT_EQ("^C10^C1", m_db->Stored("A").scse.Str());
    EXPECT_EQ("B", Doc().m_settings.seco.Str());
    EXPECT_EQ("^C10", Doc().m_settings.scse.Str());
}

// A save the database does not take (a refused write, or a code whose rows have gone since
// the sheet opened), by OK or by Apply: the planner is told, the sheet stays open with the
// edit and its modified mark, and the document keeps its settings.
TEST_P(SettingsEditor, AFailedSaveIsReportedAndChangesNothing)
{
    struct Case
    {
        const char *name;
        std::string sql;
        int button;
    } cases[] = {
        {"refused write, OK", "ALTER TABLE tslmt003 RENAME COLUMN prsh TO prsh_gone", IDOK},
        {"refused write, Apply", "ALTER TABLE tslmt003 RENAME COLUMN prsh TO prsh_gone", ID_APPLY_NOW},
        {"vanished code, OK", "DELETE FROM tslmt001 WHERE seco = 'A'", IDOK},
        {"vanished code, Apply", "DELETE FROM tslmt001 WHERE seco = 'A'", ID_APPLY_NOW},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const CUserSettings before = m_db->Stored("A");
        bool stayedOpen = false;
        bool applyEnabled = false;
        CString shownInterval;
        const int result = Edit(CSettingsEditor::AllPages, [&](CSheetMain &sheet) {
            ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageRefresh));
            Type(sheet.m_pageRefresh, IDC_REFRESH_INTERVAL, "45");
            m_db->Exec(c.sql);
            Press(sheet, c.button);
            stayedOpen = sheet.IsWindow();
            applyEnabled = sheet.IsApplyEnabled();
            shownInterval = sheet.m_pageRefresh.GetDlgItemText(IDC_REFRESH_INTERVAL);
        });
        EXPECT_EQ(2, result) << "never 1 for a record that was not stored";
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(applyEnabled);
        EXPECT_EQ("45", shownInterval.Str());
        ASSERT_EQ(1, m_boxes->Count());
        EXPECT_EQ("User Settings were not saved.", m_boxes->Last().request.text.Str());
        EXPECT_EQ(unsigned(MB_ICONWARNING), m_boxes->Last().request.Icon());
        EXPECT_EQ(before.rein, Doc().m_settings.rein);
        // The General page's reload of the codes empties the list; a failed save adds nothing.
        EXPECT_EQ(0, Doc().m_settingsList.GetCount());
        if (c.sql.find("RENAME") != std::string::npos) {
            m_db->Exec("ALTER TABLE tslmt003 RENAME COLUMN prsh_gone TO prsh");
            ExpectSameStoredValues(before, m_db->Stored("A")); // no table took the record
        }
        TearDown();
    }
}

// Mode 20 edits the colour pages of the document's current code; every other field keeps
// its stored value, not the document's.
TEST_P(SettingsEditor, ColourPagesSaveUnderTheCurrentCode)
{
    Doc().m_settings.dsca = "unsaved description";
    m_colors->PlanColor(RGB(0, 0, 0));
    const int result = Edit(CSettingsEditor::ColourPages, [](CSheetMain &sheet) {
        EXPECT_EQ(3, sheet.GetPageCount());
        ASSERT_TRUE(sheet.SetActivePage(&sheet.m_pageColors));
        Click(sheet.m_pageColors, IDC_COLORS_PRIORITY_BUTTON);
        Press(sheet, IDOK);
    });
    EXPECT_EQ(1, result);
    const CUserSettings stored = m_db->Stored("A");
    EXPECT_EQ("\x01" "1.00\x02" "1\x01", stored.cpts.Str()) << "black stored as 1";
    EXPECT_EQ("Code A", stored.dsca.Str());
    EXPECT_EQ("Code A", Doc().m_settings.dsca.Str());
    EXPECT_EQ("\x01" "1.00\x02" "1\x01", Doc().m_settings.cpts.Str());
}

INSTANTIATE_TEST_SUITE_P(Engines, SettingsEditor, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
