// The timescale's label formats by unit and index, against texts written out by hand: the
// name the real Custom Timescale dialog's list shows at the index (the index is what it
// stores), the text the chart control draws for a unit in that format (GanttTimeFormat) and
// the text the caption checks of the frame tests and the walk expect (TimescaleCaptions, their
// own reading of the dialog's names). A list in another order, a format drawn another way or
// a reading that drifted fails here.

#include "TimescaleCaptions.h"

#include "dialogs/CCustomTimescaleDlg.h"
#include "document/CPlandoraDoc.h"
#include "platform/gantt/GanttTimeFormat.h"
#include "platform/ui/CDialog.h"
#include "res/Resource.h"

#include <QComboBox>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using U = GanttUnit;

// The units in the dialog's unit list, in its order.
const char *const kUnitNames[] = {"Years", "Quarters", "Months", "Weeks", "Days", "Hours", "Minutes"};

GanttTime At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return GanttTimeMath::fromCivil(GanttCivil{year, month, day, hour, minute, second});
}

// Counting from Wednesday 1 December 1999, 6:53, down to Monday 10 January 2000, 23:59:59;
// weeks from Monday, week 1 the first with four days of the year (the ERP stand-in's weeks).
const GanttTime kCountFrom = At(1999, 12, 1, 6, 53);
const GanttTime kCountTo = At(2000, 1, 10, 23, 59, 59);

GanttLabelContext ControlContext()
{
    GanttLabelContext context;
    context.weeks = GanttWeekRule{1, 2};
    context.countFrom = kCountFrom;
    context.countTo = kCountTo;
    return context;
}

TimescaleCaptions::CaptionReading CheckReading()
{
    TimescaleCaptions::CaptionReading reading;
    reading.weekStartDay = 1;
    reading.weekRule = 2;
    reading.countFrom = kCountFrom;
    reading.countTo = kCountTo;
    return reading;
}

// The default locale for a test's time, the one before restored after it.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

struct Row
{
    U unit;
    int index;
    const char *name; // as the dialog lists it; nullptr where it offers none
    const char *text; // drawn for the unit that holds Friday 31 December 1999, 0:00, in US English
};

// Every format of every unit, in the dialog's order. A week is named by its first day, Monday
// 27 December 1999 (week 52); the counts are those from and to the times above.
const Row kRows[] = {
    {U::Year, 0, "1994", "1999"},
    {U::Year, 1, "'94", "'99"},
    {U::Year, 2, "Year 1, Year 2,...", "Year 1"},
    {U::Year, 3, "...Year 2, Year 1", "Year 2"},
    {U::Quarter, 0, "1st Quarter", "4th Quarter"},
    {U::Quarter, 1, "Qtr 1, 1994", "Qtr 4, 1999"},
    {U::Quarter, 2, "Qtr 1", "Qtr 4"},
    {U::Quarter, 3, "Q1 '94", "Q4 '99"},
    {U::Quarter, 4, "Q1", "Q4"},
    {U::Quarter, 5, "1Q94", "4Q99"},
    {U::Quarter, 6, "Quarter 1, Quarter 2....", "Quarter 1"},
    {U::Quarter, 7, "...Quarter 2, Quarter 1", "Quarter 2"},
    {U::Month, 0, "December", "December"},
    {U::Month, 1, "December 1994", "December 1999"},
    {U::Month, 2, "Dec", "Dec"},
    {U::Month, 3, "Dec '94", "Dec '99"},
    {U::Month, 4, "J,F,M", "D"},
    {U::Month, 5, "12/94", "12/99"},
    {U::Month, 6, "Month 1, Month 2...", "Month 1"},
    {U::Month, 7, "...Month 2, Month 1", "Month 2"},
    {U::Week, 0, "12/31", "12/27"},
    {U::Week, 1, "12/31/94", "12/27/99"},
    {U::Week, 2, "December 31,1994", "December 27,1999"},
    {U::Week, 3, "Dec 31, '94", "Dec 27, '99"},
    {U::Week, 4, "December 31", "December 27"},
    {U::Week, 5, "Dec 31", "Dec 27"},
    {U::Week, 6, "1,2,...52,1,2", "52"},
    {U::Week, 7, "Week 1, Week 2", "Week 5"},
    {U::Week, 8, "...Week 2, Week 1", "Week 3"},
    {U::Week, 9, "INTLSHORTDATE", "12/27/99"},
    {U::Week, 10, "INTLLONGDATE", "Monday, December 27, 1999"},
    {U::Week, 11, nullptr, "Week 52 - 99"}, // the week preset's caption
    {U::Day, 0, "1,2...31,1,2..", "31"},
    {U::Day, 1, "12/31", "12/31"},
    {U::Day, 2, "12/31/94", "12/31/99"},
    {U::Day, 3, "Fri Dec 31", "Fri Dec 31"},
    {U::Day, 4, "Fri Dec 31,'94", "Fri Dec 31,'99"},
    {U::Day, 5, "Dec 31, '94", "Dec 31, '99"},
    {U::Day, 6, "Dec 31", "Dec 31"},
    {U::Day, 7, "Friday", "Friday"},
    {U::Day, 8, "Fri", "Fri"},
    {U::Day, 9, "F", "F"},
    {U::Day, 10, "1,2,....365,1...", "365"},
    {U::Day, 11, "Day 1, Day 2,...", "Day 31"},
    {U::Day, 12, "....Day2, Day 1....", "Day 11"},
    {U::Day, 13, "INTLSHORTDATE", "12/31/99"},
    {U::Day, 14, "INTLLONGDATE", "Friday, December 31, 1999"},
    {U::Hour, 0, "12", "12"},
    {U::Hour, 1, "12am", "12am"},
    {U::Hour, 2, "12:00 AM", "12:00 AM"},
    {U::Hour, 3, "Dec 31, 12 am", "Dec 31, 12 am"},
    {U::Hour, 4, "Fri Dec 31, 12 am", "Fri Dec 31, 12 am"},
    {U::Hour, 5, "Hour 1, Hour 2,....", "Hour 715"},
    {U::Hour, 6, "...Hour 2, Hour 1", "Hour 264"},
    {U::Hour, 7, "INTLTIME", "12:00 AM"},
    {U::Minute, 0, "14,30,45,...", "0"},
    {U::Minute, 1, "12:30 AM", "12:00 AM"},
    {U::Minute, 2, "Minute 1, Minute 2,...", "Minute 42788"},
    {U::Minute, 3, "....Minute 2, Minute 1", "Minute 15840"},
    {U::Minute, 4, "INTLTIME", "12:00 AM"},
};

// Other units and locales, where the sample's digits and names hide what a format does: no
// leading zeros, the afternoon, the other quarters, a week of the year before, the names of
// another language. Each time is its unit's first moment.
struct OtherRow
{
    const char *locale;
    U unit;
    int index;
    GanttTime time;
    const char *text;
};

const OtherRow kOtherRows[] = {
    {"en_US", U::Quarter, 0, At(2026, 1, 1, 0, 0), "1st Quarter"},
    {"en_US", U::Quarter, 0, At(2026, 4, 1, 0, 0), "2nd Quarter"},
    {"en_US", U::Quarter, 0, At(2026, 7, 1, 0, 0), "3rd Quarter"},
    {"en_US", U::Quarter, 5, At(2026, 1, 1, 0, 0), "1Q26"},
    {"en_US", U::Month, 4, At(2026, 3, 1, 0, 0), "M"},
    {"en_US", U::Month, 5, At(2026, 3, 1, 0, 0), "3/26"},
    {"en_US", U::Week, 0, At(2026, 3, 2, 0, 0), "3/2"},
    {"en_US", U::Week, 6, At(2026, 3, 2, 0, 0), "10"},
    {"en_US", U::Week, 6, At(2026, 12, 28, 0, 0), "53"},
    {"en_US", U::Week, 11, At(2026, 12, 28, 0, 0), "Week 53 - 26"},
    {"en_US", U::Week, 11, At(2026, 3, 2, 0, 0), "Week 10 - 26"},
    {"en_US", U::Day, 0, At(2026, 3, 3, 0, 0), "3"},
    {"en_US", U::Day, 2, At(2026, 3, 3, 0, 0), "3/3/26"},
    {"en_US", U::Day, 4, At(2026, 3, 3, 0, 0), "Tue Mar 3,'26"},
    {"en_US", U::Day, 9, At(2026, 3, 3, 0, 0), "T"},
    {"en_US", U::Day, 10, At(2026, 3, 3, 0, 0), "62"},
    {"en_US", U::Hour, 0, At(2026, 3, 3, 14, 0), "2"},
    {"en_US", U::Hour, 1, At(2026, 3, 3, 14, 0), "2pm"},
    {"en_US", U::Hour, 2, At(2026, 3, 3, 14, 0), "2:00 PM"},
    {"en_US", U::Hour, 2, At(2026, 3, 3, 12, 0), "12:00 PM"},
    {"en_US", U::Hour, 4, At(2026, 3, 3, 14, 0), "Tue Mar 3, 2 pm"},
    {"en_US", U::Hour, 7, At(2026, 3, 3, 14, 0), "2:00 PM"},
    {"en_US", U::Minute, 0, At(2026, 3, 3, 14, 5), "5"},
    {"en_US", U::Minute, 1, At(2026, 3, 3, 14, 5), "2:05 PM"},
    {"de_DE", U::Month, 0, At(1999, 12, 1, 0, 0), "Dezember"},
    {"de_DE", U::Day, 7, At(1999, 12, 31, 0, 0), "Freitag"},
    {"de_DE", U::Day, 13, At(1999, 12, 31, 0, 0), "31.12.99"},
    {"de_DE", U::Day, 14, At(1999, 12, 31, 0, 0), "Freitag, 31. Dezember 1999"},
    {"de_DE", U::Hour, 7, At(1999, 12, 31, 14, 0), "14:00"},
};

// The dialog's format list of each unit, read from the real dialog: each unit picked in the
// major unit list, and the major format list it fills.
std::vector<std::vector<std::string>> DialogFormatLists()
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    doc.m_settings.pbst = COleDateTime(2010, 1, 1, 0, 0, 0);
    doc.m_settings.pbet = COleDateTime(2029, 12, 31, 0, 0, 0);
    CCustomTimescaleDlg dialog;
    dialog.m_pDoc = &doc;
    std::vector<std::vector<std::string>> lists;
    QTimer::singleShot(0, [&] {
        auto *units = qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(IDC_TIMESCALE_MAJOR_UNIT));
        auto *formats = qobject_cast<QComboBox *>(dialog.GetDlgItemWidget(IDC_TIMESCALE_MAJOR_FORMAT));
        if (units && formats) {
            for (int unit = 0; unit < units->count(); ++unit) {
                EXPECT_EQ(units->itemText(unit).toStdString(), kUnitNames[unit]);
                units->setCurrentIndex(unit);
                emit units->activated(unit);
                std::vector<std::string> names;
                for (int i = 0; i < formats->count(); ++i)
                    names.push_back(formats->itemText(i).toStdString());
                lists.push_back(names);
            }
        }
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
    return lists;
}

TEST(TimescaleFormats, TheDialogListsEachUnitsFormatsAsTheTableNamesThem)
{
    std::vector<std::vector<std::string>> table(std::size(kUnitNames));
    for (const Row &row : kRows) {
        if (row.name) {
            ASSERT_EQ(static_cast<int>(table[static_cast<int>(row.unit)].size()), row.index) << row.name;
            table[static_cast<int>(row.unit)].push_back(row.name);
        }
    }
    EXPECT_EQ(DialogFormatLists(), table);
}

TEST(TimescaleFormats, TheControlDrawsEachFormatAsTheTableSays)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const GanttTime sample = At(1999, 12, 31, 0, 0);
    for (const Row &row : kRows) {
        EXPECT_EQ(GanttTimeFormat::unitLabel(row.unit, row.index, sample, ControlContext()).toStdString(), row.text)
            << kUnitNames[static_cast<int>(row.unit)] << " " << row.index << " " << (row.name ? row.name : "");
    }
    for (const OtherRow &row : kOtherRows) {
        const LocaleScope locale{QLocale(QString::fromLatin1(row.locale))};
        EXPECT_EQ(GanttTimeFormat::unitLabel(row.unit, row.index, row.time, ControlContext()).toStdString(), row.text)
            << row.locale << " " << kUnitNames[static_cast<int>(row.unit)] << " " << row.index << " at "
            << TimescaleCaptions::Text(row.time);
    }
}

// The counting formats count from where the context says, in the middle of a unit as at its
// start; stored indexes beyond a list take its last entry, negative ones its first.
TEST(TimescaleFormats, TheControlCountsFromTheContextsUnitsAndKeepsStoredIndexesInItsLists)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct
    {
        U unit;
        int index;
        GanttTime time;
        const char *text;
    } cases[] = {
        {U::Day, 11, kCountFrom, "Day 1"},
        {U::Day, 11, At(1999, 12, 2, 23, 59), "Day 2"},
        {U::Day, 12, kCountTo, "Day 1"},
        {U::Day, 12, At(2000, 1, 9, 0, 0), "Day 2"},
        {U::Week, 7, At(1999, 11, 29, 0, 0), "Week 1"},
        {U::Week, 8, At(2000, 1, 16, 23, 0), "Week 1"},
        {U::Hour, 5, At(1999, 12, 1, 6, 0), "Hour 1"},
        {U::Year, 4, At(1999, 12, 31, 0, 0), "Year 2"},
        {U::Day, 15, At(1999, 12, 31, 0, 0), "Friday, December 31, 1999"},
        {U::Day, -1, At(1999, 12, 31, 0, 0), "31"},
        {U::Week, 12, At(1999, 12, 31, 0, 0), "Week 52 - 99"},
        {U::Minute, 9, At(1999, 12, 31, 14, 5), "2:05 PM"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GanttTimeFormat::unitLabel(c.unit, c.index, c.time, ControlContext()).toStdString(), c.text)
            << kUnitNames[static_cast<int>(c.unit)] << " " << c.index << " at " << TimescaleCaptions::Text(c.time);
    }
}

// The caption checks' own reading of the dialog's names gives the same texts.
TEST(TimescaleFormats, TheCaptionChecksReadEachFormatAsTheTableSays)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const GanttTime sample = At(1999, 12, 31, 0, 0);
    for (const Row &row : kRows) {
        if (row.name)
            EXPECT_EQ(TimescaleCaptions::DialogFormatName(row.unit, row.index), row.name);
        // The reading is of the unit's first moment.
        const GanttTime start = row.unit == U::Week ? At(1999, 12, 27, 0, 0)
                              : row.unit == U::Month ? At(1999, 12, 1, 0, 0)
                              : row.unit == U::Quarter ? At(1999, 10, 1, 0, 0)
                              : row.unit == U::Year ? At(1999, 1, 1, 0, 0) : sample;
        std::string caption;
        EXPECT_TRUE(TimescaleCaptions::ExpectedCaption(row.unit, row.index, start, CheckReading(), caption))
            << kUnitNames[static_cast<int>(row.unit)] << " " << row.index;
        EXPECT_EQ(caption, row.text) << kUnitNames[static_cast<int>(row.unit)] << " " << row.index << " "
                                     << (row.name ? row.name : "");
    }
    for (const OtherRow &row : kOtherRows) {
        const LocaleScope locale{QLocale(QString::fromLatin1(row.locale))};
        std::string caption;
        EXPECT_TRUE(TimescaleCaptions::ExpectedCaption(row.unit, row.index, row.time, CheckReading(), caption));
        EXPECT_EQ(caption, row.text) << row.locale << " " << kUnitNames[static_cast<int>(row.unit)] << " " << row.index;
    }
}

} // namespace
