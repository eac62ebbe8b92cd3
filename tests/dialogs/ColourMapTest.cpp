#include "dialogs/CPagePriorityServiceType.h"
#include "dialogs/ColourMapText.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CPropertySheet.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

CString Entry(const char *key, const char *colour)
{
    return CString(std::string("\x01") + key + "\x02" + colour);
}
CString Map(std::initializer_list<CString> entries)
{
    CString map;
    for (const CString &entry : entries)
        map += entry;
    return map + CString("\x01");
}

TEST(ColourMapText, WritesAndReadsWholeKeys)
{
    CString map;
    ColourMapText::Write(map, "1.00", "255");
    EXPECT_EQ(Map({Entry("1.00", "255")}).Str(), map.Str()) << "an empty map";
    ColourMapText::Write(map, "1.00", "128");
    EXPECT_EQ(Map({Entry("1.00", "128")}).Str(), map.Str()) << "only the digits change";
    ColourMapText::Write(map, "INSP", "65280");
    EXPECT_EQ(Map({Entry("1.00", "128"), Entry("INSP", "65280")}).Str(), map.Str());
    long colour = 0;
    EXPECT_TRUE(ColourMapText::Lookup(map, "INSP", colour));
    EXPECT_EQ(65280, colour);
    EXPECT_FALSE(ColourMapText::Lookup(map, "INS", colour)) << "INS is not INSP";
    EXPECT_TRUE(ColourMapText::Lookup(map, "1.00", colour));
    EXPECT_EQ(128, colour);

    CString blank = " ";
    ColourMapText::Write(blank, "SRV", "1");
    EXPECT_EQ(Map({Entry("SRV", "1")}).Str(), blank.Str()) << "a map of one blank";

    EXPECT_EQ("      ", ColourMapText::AvailabilityKey("   ").Str());
    EXPECT_EQ("      ", ColourMapText::AvailabilityKey("").Str());
    EXPECT_EQ("HOLI", ColourMapText::AvailabilityKey("HOLI  ").Str());
    CString availability;
    ColourMapText::Write(availability, ColourMapText::AvailabilityKey(" "), "42");
    EXPECT_TRUE(ColourMapText::Lookup(availability, "      ", colour));
    EXPECT_EQ(42, colour);
}

class ColorsPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_colors = std::make_shared<CScriptedColorDialog>();
        CColorDialogService::Install(m_colors);
        for (const char *code : {"INS", "INSP"}) {
            CServiceType type;
            type.code = code;
            m_doc.m_serviceTypes.AddTail(type);
        }
        CPriorityTimeScale scale;
        scale.threshold = 1.0;
        m_doc.m_priorityTimeScales.AddTail(scale);
        CAvailabilityType blank;
        blank.code = "   ";
        m_doc.m_availabilityTypes.AddTail(blank);
        m_page.SetSource(&m_doc);
        m_page.m_serviceTypeMap = Map({Entry("INSP", "255")});
        m_page.m_pendingData = 1;
    }
    void TearDown() override { CColorDialogService::Install(nullptr); }

    void Run(const std::function<void()> &whileOpen)
    {
        CPropertySheet sheet;
        sheet.AddPage(&m_page);
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            whileOpen();
            sheet.EndDialog(IDOK);
        });
        sheet.DoModal();
    }
    void Press(int id) { qobject_cast<QAbstractButton *>(m_page.GetDlgItemWidget(id))->click(); }
    CColorSwatch *Swatch(int id) { return dynamic_cast<CColorSwatch *>(m_page.GetDlgItem(id)); }
    void Pick(int id, int index)
    {
        auto *combo = qobject_cast<QComboBox *>(m_page.GetDlgItemWidget(id));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    CPagePriorityServiceType m_page;
    std::shared_ptr<CScriptedColorDialog> m_colors;
};

TEST_F(ColorsPage, SwatchesShowTheStoredColoursAndChangesWriteTheMaps)
{
    m_colors->PlanColor(RGB(0, 0, 0));
    m_colors->PlanColor(RGB(0, 0, 255));
    m_colors->PlanCancel();
    Run([this] {
        EXPECT_EQ(RGB(255, 255, 255), Swatch(IDC_COLORS_SERVICE_TYPE_SWATCH)->GetColor()) << "INS has no entry";
        Pick(IDC_COLORS_SERVICE_TYPE, 1);
        EXPECT_EQ(255u, Swatch(IDC_COLORS_SERVICE_TYPE_SWATCH)->GetColor());
        Pick(IDC_COLORS_SERVICE_TYPE, 0);
        Press(IDC_COLORS_SERVICE_TYPE_BUTTON);
        EXPECT_EQ(1u, Swatch(IDC_COLORS_SERVICE_TYPE_SWATCH)->GetColor()) << "black shows as 1";
        EXPECT_EQ(0u, m_colors->LastInitial()) << "the dialog starts from black";
        Press(IDC_COLORS_AVAILABILITY_BUTTON);
        Press(IDC_COLORS_PRIORITY_BUTTON);
        EXPECT_TRUE(m_page.IsModified());
    });
    EXPECT_EQ(Map({Entry("INSP", "255"), Entry("INS", "1")}).Str(), m_page.m_serviceTypeMap.Str());
    EXPECT_EQ(Map({Entry("      ", "16711680")}).Str(), m_page.m_availabilityMap.Str());
    EXPECT_EQ("", m_page.m_priorityMap.Str()) << "Cancel changes nothing";
}

// The colour fills the swatch inside its frame: no white left over in the frame and the
// frame's own lines not painted over.
TEST_F(ColorsPage, TheSwatchColourFillsItsFrame)
{
    Run([this] {
        Pick(IDC_COLORS_SERVICE_TYPE, 1); // INSP, pure red
        QWidget *swatch = Swatch(IDC_COLORS_SERVICE_TYPE_SWATCH)->GetWidget();
        ASSERT_GT(swatch->width(), 34) << "wider than the former fixed patch";
        const QImage image = swatch->grab().toImage();
        const int w = image.width();
        const int h = image.height();
        const QColor red(255, 0, 0);
        for (const QPoint inside : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2),
                                    QPoint(w / 2, h / 2)})
            EXPECT_EQ(red, image.pixelColor(inside)) << inside.x() << "," << inside.y();
        for (const QPoint frame : {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, 0), QPoint(0, h / 2)})
            EXPECT_NE(red, image.pixelColor(frame)) << frame.x() << "," << frame.y();
    });
}

} // namespace
