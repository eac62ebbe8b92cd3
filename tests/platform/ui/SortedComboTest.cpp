// A combo box of the sorted style keeps its entries in text order, whoever adds them.

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialogTemplate.h"

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSortedId = 10;
constexpr int kPlainId = 11;

std::vector<std::string> Entries(const CComboBox &combo)
{
    std::vector<std::string> entries;
    for (int i = 0; i < combo.GetCount(); ++i)
        entries.push_back(combo.GetLBText(i).Str());
    return entries;
}

TEST(SortedCombo, AddsInTextOrderWithoutCaseWhileAPlainOneAppends)
{
    CDialogTemplate dialog;
    CControlTemplate sorted{kSortedId, ControlKind::ComboBox, {0, 0, 60, 12}};
    sorted.sorted = true;
    dialog.controls = {sorted, {kPlainId, ControlKind::ComboBox, {0, 20, 60, 12}}};
    QWidget parent;
    dialog.CreateControls(&parent);
    CComboBox sortedCombo;
    CComboBox plainCombo;
    sortedCombo.Attach(parent.findChildren<QComboBox *>().at(0));
    plainCombo.Attach(parent.findChildren<QComboBox *>().at(1));
    ASSERT_TRUE(sortedCombo.IsSorted());
    ASSERT_FALSE(plainCombo.IsSorted());

    const std::vector<std::pair<const char *, int>> adds = {{"20", 0}, {"0", 0}, {"100", 1}, {"10", 1}, {"b", 4}, {"A", 4}};
    for (const auto &[text, index] : adds) {
        EXPECT_EQ(sortedCombo.AddString(text), index) << text;
        plainCombo.AddString(text);
    }
    EXPECT_EQ(Entries(sortedCombo), (std::vector<std::string>{"0", "10", "100", "20", "A", "b"}));
    EXPECT_EQ(Entries(plainCombo), (std::vector<std::string>{"20", "0", "100", "10", "b", "A"}));
    // A wrapper made later sees the same style.
    CComboBox again;
    again.Attach(parent.findChildren<QComboBox *>().at(0));
    EXPECT_EQ(again.AddString("11"), 3); // after "100"
}

} // namespace
