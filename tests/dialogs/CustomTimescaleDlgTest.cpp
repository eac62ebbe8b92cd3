#include "DialogTestSupport.h"

#include "dialogs/CCustomTimescaleDlg.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

namespace {

enum { Years, Quarters, Months, Weeks, Days, Hours, Minutes };

class CustomTimescaleDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        ResetSettings();
    }
    void ResetSettings()
    {
        CUserSettings &s = m_doc.m_settings;
        s.pbst = COleDateTime(2010, 1, 1, 0, 0, 0);
        s.pbet = COleDateTime(2029, 12, 31, 0, 0, 0);
        s.cvst = COleDateTime(2015, 3, 4, 9, 30, 0);
        s.cvma = Months;
        s.vmaf = 2;
        s.cvmi = Days;
        s.vmif = 3;
        s.cvmt = 7;
        s.cvmc = 2;
    }
    void TearDown() override { CMessageBoxService::Install(nullptr); }

    int Run(const std::function<void(CCustomTimescaleDlg &)> &whileOpen)
    {
        m_dialog = std::make_unique<CCustomTimescaleDlg>();
        m_dialog->m_pDoc = &m_doc;
        return RunModal<CCustomTimescaleDlg>(*m_dialog, whileOpen);
    }

    static void Fill(CCustomTimescaleDlg &d, int minorUnit, const COleDateTime &date, const char *ticks,
                     const char *count)
    {
        Pick(d, IDC_TIMESCALE_MINOR_UNIT, minorUnit);
        Picker(d, IDC_TIMESCALE_DATE)->setDate(QDate(date.GetYear(), date.GetMonth(), date.GetDay()));
        LineEdit(d, IDC_TIMESCALE_TICKS)->setText(QString::fromUtf8(ticks));
        LineEdit(d, IDC_TIMESCALE_COUNT)->setText(QString::fromUtf8(count));
    }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<CCustomTimescaleDlg> m_dialog;
};

TEST_F(CustomTimescaleDialog, OpensOnTheStoredCustomTimescale)
{
    Run([](CCustomTimescaleDlg &d) {
        EXPECT_EQ(7, Combo(d, IDC_TIMESCALE_MAJOR_UNIT)->count());
        EXPECT_EQ("Months", Combo(d, IDC_TIMESCALE_MAJOR_UNIT)->currentText().toStdString());
        EXPECT_EQ("Dec", Combo(d, IDC_TIMESCALE_MAJOR_FORMAT)->currentText().toStdString());
        EXPECT_EQ("Days", Combo(d, IDC_TIMESCALE_MINOR_UNIT)->currentText().toStdString());
        EXPECT_EQ(15, Combo(d, IDC_TIMESCALE_MINOR_FORMAT)->count());
        EXPECT_EQ("Fri Dec 31", Combo(d, IDC_TIMESCALE_MINOR_FORMAT)->currentText().toStdString());
        EXPECT_EQ(QDate(2015, 3, 4), Picker(d, IDC_TIMESCALE_DATE)->date());
        EXPECT_EQ(QTime(9, 30), Picker(d, IDC_TIMESCALE_TIME)->time());
        EXPECT_EQ("7", LineEdit(d, IDC_TIMESCALE_TICKS)->text().toStdString());
        EXPECT_EQ("2", LineEdit(d, IDC_TIMESCALE_COUNT)->text().toStdString());
        EXPECT_EQ("View Start Time", d.GetDlgItemText(IDC_TIMESCALE_DATE_LABEL).Str());
        EXPECT_EQ("Ticks", d.GetDlgItemText(IDC_TIMESCALE_TICKS_LABEL).Str());
    });
}

TEST_F(CustomTimescaleDialog, AViewStartBeforeTheHorizonOpensAtTheHorizonStart)
{
    m_doc.m_settings.cvst = COleDateTime(2005, 1, 1, 0, 0, 0);
    const int result = Run([](CCustomTimescaleDlg &d) { Press(d, IDCANCEL); });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(COleDateTime(2010, 1, 1, 0, 0, 0), m_doc.m_settings.cvst);
}

// The range checks: only Years and Quarters are checked against 2030, and every unit
// refuses ticks or counts above 9999 (which the year sums could not hold).
TEST_F(CustomTimescaleDialog, RangeChecksByMinorUnit)
{
    struct Case
    {
        int unit;
        int year;
        const char *ticks;
        const char *count;
        bool accepted;
        int storedTicks, storedCount;
    } cases[] = {
        {Years, 2015, "2", "10", false, 0, 0},
        {Years, 2015, "1", "10", true, 1, 10},
        {Years, 2015, "0", "15", true, 0, 15},   // ticks 0 counts as 1
        {Years, 2015, "0", "16", false, 0, 0},
        {Years, 2015, "15", "0", true, 15, 0},
        {Years, 2015, "16", "0", false, 0, 0},
        {Quarters, 2016, "1", "56", true, 1, 56},
        {Quarters, 2016, "1", "60", false, 0, 0},
        {Quarters, 2016, "179", "0", true, 179, 0},
        {Quarters, 2016, "180", "0", false, 0, 0},
        {Days, 2016, "0", "0", true, 0, 0},
        {Days, 2016, "abc", "x1", true, 0, 0},
        {Days, 2016, "9999", "9999", true, 9999, 9999},
        {Days, 2016, "99999999", "1", false, 0, 0},
        {Hours, 2016, "1", "99999999", false, 0, 0},
        {Years, 2015, "99999999999999999999999", "10", false, 0, 0},
        {Minutes, 2016, "-5", "1", false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " ticks " << c.ticks << " count " << c.count);
        ResetSettings();
        m_boxes->Clear();
        bool focusOnTicks = false;
        const int result = Run([&](CCustomTimescaleDlg &d) {
            Fill(d, c.unit, COleDateTime(c.year, 6, 1, 0, 0, 0), c.ticks, c.count);
            Press(d, IDOK);
            if (d.IsWindow())
                focusOnTicks = d.GetWidget()->focusWidget() == d.GetDlgItemWidget(IDC_TIMESCALE_TICKS);
        });
        const CUserSettings &s = m_doc.m_settings;
        if (c.accepted) {
            EXPECT_EQ(IDOK, result);
            EXPECT_EQ(0, m_boxes->Count());
            EXPECT_EQ(c.storedTicks, s.cvmt);
            EXPECT_EQ(c.storedCount, s.cvmc);
            EXPECT_EQ(c.unit, s.cvmi);
            EXPECT_EQ(0, s.vmif); // the unit's list was refilled
            EXPECT_EQ(COleDateTime(c.year, 6, 1, 9, 30, 0), s.cvst);
            EXPECT_EQ(CString(c.count), m_dialog->GetCountText());
        } else {
            EXPECT_EQ(IDABORT, result) << "the dialog stays open";
            ASSERT_EQ(1, m_boxes->Count());
            EXPECT_EQ("Invalid data", m_boxes->Last().request.text.Str());
            EXPECT_EQ(MB_OK, m_boxes->Last().request.Buttons());
            EXPECT_TRUE(focusOnTicks);
            EXPECT_EQ(7, s.cvmt);
            EXPECT_EQ(2, s.cvmc);
            EXPECT_EQ(Days, s.cvmi);
        }
    }
}

TEST_F(CustomTimescaleDialog, CancelAnswers999AndChangesNothing)
{
    const CUserSettings before = m_doc.m_settings;
    const int result = Run([](CCustomTimescaleDlg &d) {
        Fill(d, Hours, COleDateTime(2020, 1, 1, 0, 0, 0), "3", "4");
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("999", m_dialog->GetCountText().Str());
    EXPECT_EQ(before.cvmt, m_doc.m_settings.cvmt);
    EXPECT_EQ(before.cvmc, m_doc.m_settings.cvmc);
    EXPECT_EQ(before.cvmi, m_doc.m_settings.cvmi);
    EXPECT_EQ(before.cvst, m_doc.m_settings.cvst);
}

TEST_F(CustomTimescaleDialog, ACountOf999IsStoredAndAnsweredAsTheCancelText)
{
    const int result = Run([](CCustomTimescaleDlg &d) {
        LineEdit(d, IDC_TIMESCALE_COUNT)->setText("999");
        Press(d, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(999, m_doc.m_settings.cvmc);
    EXPECT_EQ("999", m_dialog->GetCountText().Str());
}

TEST_F(CustomTimescaleDialog, AViewStartAfterTheHorizonEndIsStoredAsTheHorizonStart)
{
    Run([](CCustomTimescaleDlg &d) {
        Picker(d, IDC_TIMESCALE_DATE)->setDate(QDate(2029, 12, 31));
        Picker(d, IDC_TIMESCALE_TIME)->setTime(QTime(8, 0));
        Press(d, IDOK);
    });
    EXPECT_EQ(COleDateTime(2010, 1, 1, 0, 0, 0), m_doc.m_settings.cvst);
}

TEST_F(CustomTimescaleDialog, ChangingAUnitRefillsItsFormatsAndResetsTheFormat)
{
    Run([](CCustomTimescaleDlg &d) {
        Pick(d, IDC_TIMESCALE_MAJOR_UNIT, Hours);
        EXPECT_EQ(8, Combo(d, IDC_TIMESCALE_MAJOR_FORMAT)->count());
        EXPECT_EQ("12", Combo(d, IDC_TIMESCALE_MAJOR_FORMAT)->itemText(0).toStdString());
        Pick(d, IDC_TIMESCALE_MINOR_FORMAT, 5);
        Press(d, IDOK);
    });
    const CUserSettings &s = m_doc.m_settings;
    EXPECT_EQ(Hours, s.cvma);
    EXPECT_EQ(0, s.vmaf);
    EXPECT_EQ(Days, s.cvmi);
    EXPECT_EQ(5, s.vmif);
}

TEST(CustomTimescaleFormats, EveryUnitListsItsFormats)
{
    const int counts[] = {4, 8, 8, 11, 15, 8, 5};
    for (int unit = 0; unit < CCustomTimescaleDlg::UnitCount; ++unit)
        EXPECT_EQ(counts[unit], CCustomTimescaleDlg::FormatCount(unit)) << unit;
    EXPECT_EQ(59367, CCustomTimescaleDlg::FormatStringId(Weeks, 2));
    EXPECT_EQ(59351, CCustomTimescaleDlg::FormatStringId(Minutes, 4));
    EXPECT_EQ(0, CCustomTimescaleDlg::FormatCount(7));
    EXPECT_EQ(0, CCustomTimescaleDlg::ReadDecimal("abc"));
    EXPECT_EQ(57, CCustomTimescaleDlg::ReadDecimal(" 57x"));
}

} // namespace
