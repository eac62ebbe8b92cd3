// The Sort Unassigned Queue dialog.
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "queue/CSortUnassignedDlg.h"
#include "res/Resource.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

int RunOpen(CSortUnassignedDlg &dialog, const std::function<void(CSortUnassignedDlg &)> &whileOpen)
{
    QObject call;
    QTimer::singleShot(0, &call, [&dialog, &call, whileOpen] {
        whileOpen(dialog);
        if (dialog.IsWindow())
            QTimer::singleShot(0, &call, [&dialog] { dialog.EndDialog(IDCANCEL); });
    });
    return dialog.DoModal();
}

QComboBox *Combo(CSortUnassignedDlg &dialog, int id)
{
    return qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(id));
}

void Press(CSortUnassignedDlg &dialog, int id)
{
    qobject_cast<QAbstractButton *>(dialog.GetDlgItemWidget(id))->click();
}

class SortDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.m_settings.seco = "DEMO";
        doc.m_settings.dsuo = "3";
        doc.m_settings.dsua = "4";
        doc.m_settings.dspr = 2;
        CUserSettings other;
        other.seco = "OTHER";
        doc.m_settingsList.AddSettings(other);
        doc.m_settingsList.AddSettings(doc.m_settings);
    }

    CUserSettings StoredEntry()
    {
        CUserSettings probe;
        probe.seco = "DEMO";
        EXPECT_EQ(1, doc.m_settingsList.FindSettings(probe));
        return probe;
    }

    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
};

} // namespace

TEST_F(SortDialogTest, OpensWithTheFieldsOfTheModeAndTheStoredChoices)
{
    struct Case
    {
        ViewMode mode;
        int fields;
        int selected;
        const char *first;
        const char *last;
    };
    const Case cases[] = {{ViewMode::OrdersByEngineer, 36, 3, "Service Order", "Sold-to BP Name"}, {ViewMode::ActivitiesByEngineer, 37, 4, "Service Order", "Zip Code"},
                          {ViewMode::ActivitiesByOrder, 37, 4, "Service Order", "Zip Code"}};
    for (const Case &c : cases) {
        CSortUnassignedDlg dialog(nullptr, &doc, c.mode);
        QStringList fields;
        int selected = -2;
        int direction = -2;
        QString fieldLabel, orderLabel;
        RunOpen(dialog, [&](CSortUnassignedDlg &d) {
            QComboBox *field = Combo(d, IDC_SORT_FIELD);
            for (int i = 0; i < field->count(); ++i)
                fields << field->itemText(i);
            selected = field->currentIndex();
            direction = Combo(d, IDC_SORT_ORDER)->currentIndex();
            fieldLabel = qobject_cast<QLabel *>(d.GetDlgItemWidget(IDC_SORT_FIELD_LABEL))->text();
            orderLabel = qobject_cast<QLabel *>(d.GetDlgItemWidget(IDC_SORT_ORDER_LABEL))->text();
        });
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(c.fields, fields.size());
        EXPECT_EQ(QString(c.first), fields.front());
        EXPECT_EQ(QString(c.last), fields.back());
        EXPECT_EQ(c.selected, selected);
        EXPECT_EQ(2, direction);
        EXPECT_EQ(QStringLiteral("Field Name"), fieldLabel);
        EXPECT_EQ(QStringLiteral("Sort Order"), orderLabel);
        if (c.mode == ViewMode::OrdersByEngineer) {
            EXPECT_TRUE(fields.contains(QStringLiteral("Order Duration")));
        } else {
            EXPECT_EQ(QStringLiteral("Object Location"), fields[31]);
            EXPECT_EQ(QStringLiteral("Activity Duration"), fields[23]);
        }
    }
}

TEST_F(SortDialogTest, OkStoresTheChoicesInTheSettingsAndTheirListEntry)
{
    CSortUnassignedDlg dialog(nullptr, &doc, ViewMode::ActivitiesByEngineer);
    const int result = RunOpen(dialog, [](CSortUnassignedDlg &d) {
        Combo(d, IDC_SORT_FIELD)->setCurrentIndex(7);
        Combo(d, IDC_SORT_ORDER)->setCurrentIndex(1);
        Press(d, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(CString("7"), doc.m_settings.dsua);
    EXPECT_EQ(CString("3"), doc.m_settings.dsuo);
    EXPECT_EQ(1, doc.m_settings.dspr);
    EXPECT_EQ(CString("7"), StoredEntry().dsua);
    EXPECT_EQ(2, doc.m_settingsList.GetCount());
    EXPECT_EQ(CString("DEMO"), doc.m_settingsList.GetTail().seco);
}

// A stored field outside the list leaves the combo without choice; OK then keeps the
// setting instead of storing "-1" (which would sort by Flash, or descending).
TEST_F(SortDialogTest, OkWithoutChoiceKeepsTheSettings)
{
    doc.m_settings.dsuo = "77";
    CSortUnassignedDlg dialog(nullptr, &doc, ViewMode::OrdersByEngineer);
    int shownField = -2;
    RunOpen(dialog, [&](CSortUnassignedDlg &d) {
        shownField = Combo(d, IDC_SORT_FIELD)->currentIndex();
        Combo(d, IDC_SORT_ORDER)->setCurrentIndex(-1);
        Press(d, IDOK);
    });
    EXPECT_EQ(-1, shownField);
    EXPECT_EQ(CString("77"), doc.m_settings.dsuo);
    EXPECT_EQ(2, doc.m_settings.dspr);
}

TEST_F(SortDialogTest, BothCombosAcceptOnlyTheirEntries)
{
    CSortUnassignedDlg dialog(nullptr, &doc, ViewMode::OrdersByEngineer);
    bool editable = true;
    RunOpen(dialog, [&](CSortUnassignedDlg &d) {
        editable = Combo(d, IDC_SORT_FIELD)->isEditable() || Combo(d, IDC_SORT_ORDER)->isEditable();
    });
    EXPECT_FALSE(editable);
}

TEST_F(SortDialogTest, CancelAndOtherModesStoreNothing)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::PlannedActivitiesByConfiguration}) {
        CSortUnassignedDlg dialog(nullptr, &doc, mode);
        const bool ok = mode == ViewMode::PlannedActivitiesByConfiguration;
        RunOpen(dialog, [ok](CSortUnassignedDlg &d) {
            Combo(d, IDC_SORT_ORDER)->setCurrentIndex(0);
            if (ok)
                Press(d, IDOK);
        });
        EXPECT_EQ(CString("3"), doc.m_settings.dsuo) << mode;
        EXPECT_EQ(2, doc.m_settings.dspr) << mode;
    }
}
