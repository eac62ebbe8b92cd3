#include "platform/gantt/GanttCallError.h"
#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttControl.h"
#include "tests/platform/gantt/ScaleSetup.h"

#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

GanttTime at(int h, int mi = 0, int day = 1)
{
    return GanttTimeMath::fromCivil(GanttCivil{2024, 5, day, h, mi, 0});
}

class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Three rows of 30 pixels; a row list of one 100-pixel column; ten hours from 8:00.
// Bar 0 on row 0 from 9:00 to 11:00; bars 1 and 2 overlap on row 1; bar 3 is fixed.
class GanttControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control.resize(1000, 300);
        GanttModel &model = control.model();
        for (int column = 0; column < GanttModel::rowColumnCount; ++column)
            model.editRowColumn(column, [column](GanttRowColumn &c) {
                c.visible = column == 1;
                c.width = 100;
            });
        model.setRowCount(3);
        model.setStyleCount(4);
        model.editStyle(2, [](GanttStyle &s) { s.barType = GanttMovableStretchable; });
        model.editStyle(3, [](GanttStyle &s) { s.barType = GanttFixed; });
        model.setBarCount(4);
        model.setBarData(0, 0, at(9), at(11), {}, 2, 0, {});
        model.setBarData(1, 1, at(9), at(11), {}, 2, 1, {});
        model.setBarData(2, 1, at(10), at(12), {}, 2, 2, {});
        model.setBarData(3, 2, at(13), at(15), {}, 3, 3, {});
        GanttTimeScale &scale = control.scale();
        scale.setMinorUnit(GanttUnit::Hour);
        scale.setMajorUnit(GanttUnit::Day);
        scale.setTicks(10);
        scale.setCount(1);
        control.setScaleStart(at(8));
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        record();
    }

    int x(GanttTime time) const
    {
        const QRect chart = control.chartArea();
        return chart.left() + static_cast<int>(control.scale().pixelOf(time, chart.width()));
    }
    int y(int row) const { return control.chartArea().top() + row * 30 + 15; }

    static std::string clickTag(const char *what, GanttControl::Click click)
    {
        return std::string(what) + (click == GanttControl::Click::Left ? "-left" : "-right");
    }

    void record()
    {
        auto add = [this](std::string e) { events.push_back(std::move(e)); };
        QObject::connect(&control, &GanttControl::mouseDown, [add](int, int, int, int) { add("down"); });
        QObject::connect(&control, &GanttControl::mouseUp, [add](int, int, int, int) { add("up"); });
        QObject::connect(&control, &GanttControl::barSelected, [add](GanttControl::Click e, int bar) {
            add(clickTag("sel", e) + ":" + std::to_string(bar));
        });
        QObject::connect(&control, &GanttControl::barActivated, [add](int bar) { add("activate:" + std::to_string(bar)); });
        QObject::connect(&control, &GanttControl::rowClicked, [add](GanttControl::Click e, int row, int) {
            add(clickTag("row", e) + ":" + std::to_string(row));
        });
        QObject::connect(&control, &GanttControl::rowHeaderActivated, [add](int row, int) {
            add("header:" + std::to_string(row));
        });
        QObject::connect(&control, &GanttControl::chartClicked, [add](GanttControl::Click e, GanttTime, int row, int) {
            add(clickTag("chart", e) + ":" + std::to_string(row));
        });
        QObject::connect(&control, &GanttControl::moveBegins, [add](int bar, int, int) { add("begin:" + std::to_string(bar)); });
        QObject::connect(&control, &GanttControl::stretching, [add](GanttControl::Edge e, int, GanttTime) {
            add(e == GanttControl::Edge::Start ? "stretch-start" : "stretch-end");
        });
        QObject::connect(&control, &GanttControl::moveEnded, [add](int bar) { add("end:" + std::to_string(bar)); });
        QObject::connect(&control, &GanttControl::afterMove, [add](GanttControl::Drag e, int) {
            add(e == GanttControl::Drag::Moved ? "moved" : "stretched");
        });
        QObject::connect(&control, &GanttControl::timescaleScrolled, [add](GanttTime, int, int) { add("scroll"); });
    }

    // Consecutive duplicates of stretch events collapse to one entry. The end of a move
    // comes from the event loop: waits until every ended move has reported it.
    std::vector<std::string> drained()
    {
        QCoreApplication::processEvents();
        const auto count = [this](const char *prefix) {
            return std::count_if(events.begin(), events.end(),
                                 [prefix](const std::string &e) { return e.rfind(prefix, 0) == 0; });
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return count("end:") == count("moved") + count("stretched"); }, 10000));
        std::vector<std::string> out;
        for (const auto &e : events) {
            if (out.empty() || out.back() != e || (e != "stretch-start" && e != "stretch-end"))
                out.push_back(e);
        }
        events.clear();
        return out;
    }

    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(&control, Qt::LeftButton, modifiers, from);
        QTest::mouseMove(&control, from + QPoint(2, 0));
        QTest::mouseMove(&control, (from + to) / 2);
        QTest::mouseMove(&control, to);
        QTest::mouseRelease(&control, Qt::LeftButton, modifiers, to);
    }

    GanttControl control;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(GanttControlTest, HitTestsOutsideTheDataGiveNothing)
{
    EXPECT_EQ(control.barAtPoint(QPoint(x(at(16)), y(0))), -1);          // empty chart space
    EXPECT_EQ(control.barAtPoint(QPoint(x(at(10, 30)), y(1))), 2);       // overlap: the bar on top
    EXPECT_EQ(control.rowAtPoint(QPoint(x(at(10)), y(3))), -1);          // below the last row
    EXPECT_EQ(control.rowAtPoint(QPoint(50, y(2))), 2);                  // in the row list
    EXPECT_EQ(control.rowAtPoint(QPoint(x(at(10)), 5)), -1);             // in the timescale
    EXPECT_FALSE(control.dateAtPoint(QPoint(50, y(0))).has_value());     // row list
    EXPECT_FALSE(control.dateAtPoint(QPoint(x(at(10)), 5)).has_value()); // timescale
    const auto date = control.dateAtPoint(QPoint(x(at(12)), y(0)));
    ASSERT_TRUE(date.has_value());
    EXPECT_NEAR(static_cast<double>(*date - at(12)), 0.0, 60.0);
}

TEST_F(GanttControlTest, EmptyBarsAndUnknownStylesDoNotBreakPaintingOrHitTests)
{
    GanttModel &model = control.model();
    model.setBarCount(6);                                  // bar 4 stays empty
    model.setBarData(5, 2, at(16), at(17), {}, 999, 5, {}); // style beyond the count: style 1
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    control.paintTo(painter);
    EXPECT_EQ(control.barAtPoint(QPoint(x(at(16, 30)), y(2))), 5);
    EXPECT_EQ(control.barRectangle(5).height(), 30.0); // style 1 fills the row
}

// Bars stacked in lanes (each lane's offset where the one above ends, in percent of the row)
// meet edge to edge at every row height: no pixel row is drawn twice and none is left out.
TEST(GanttBarPainterLanes, LanesThatMeetShareTheirEdgeAtEveryRowHeight)
{
    for (double rowTop : {0.0, 17.0, 250.5}) {
        for (int rowHeight = 10; rowHeight <= 60; ++rowHeight) {
            for (int lanes = 2; lanes <= 6; ++lanes) {
                const int height = 60 / lanes;
                QRectF above;
                for (int lane = 0; lane < lanes; ++lane) {
                    GanttStyle style;
                    style.height = height;
                    style.offset = 20 + lane * height;
                    const QRectF rect = GanttBarPainter::barRect(rowTop, rowHeight, 10.0, 90.0, style);
                    if (lane > 0) {
                        EXPECT_EQ(rect.top(), above.bottom())
                            << "row top " << rowTop << ", height " << rowHeight << ", " << lanes << " lanes, lane "
                            << lane << ": the lane above ends at " << above.bottom() << ", this one begins at "
                            << rect.top();
                    }
                    above = rect;
                }
            }
        }
    }
}

TEST_F(GanttControlTest, HighlightAndBothFlashPhasesLookDifferentFromNormal)
{
    const QRect bar = control.barRectangle(0).toAlignedRect();
    auto picture = [&](int pattern) {
        control.model().editStyle(2, [pattern](GanttStyle &s) { s.pattern = pattern; });
        QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        control.paintTo(painter);
        return image.copy(bar);
    };
    const std::vector<int> patterns = {GanttPatternNormal, GanttPatternHighlight, GanttPatternFlash,
                                       GanttPatternSelectedFlash};
    std::vector<QImage> pictures;
    for (int pattern : patterns)
        pictures.push_back(picture(pattern));
    for (size_t a = 0; a < pictures.size(); ++a) {
        for (size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << patterns[a] << " and " << patterns[b];
    }
}

// The picture and the times read at its pixels agree. Each column line of the chart and each
// divider of the header stands on the pixel that reads the time it stands for, and the pixel
// before reads a time before; the dark area before and after a short date range begins on the
// pixel that reads the first second past the range, and the light on the one that reads its
// first second; a bar that starts at a line is drawn from the line's pixel. Days of a week,
// hours of a day and weeks of a month, at two widths.
TEST(GanttControlPicture, LinesEdgesAndBarsStandOnThePixelsThatReadTheirTimes)
{
    const auto day = [](int month, int d, int hour = 0) {
        return GanttTimeMath::fromCivil(GanttCivil{month == 1 ? 2027 : 2026, month, d, hour, 0, 0});
    };
    struct Case
    {
        const char *name;
        GanttUnit major, minor;
        int ticks, count;
        GanttTime wanted;
        std::optional<GanttTime> minimum, maximum;
        std::vector<GanttTime> lines;    // the chart's column lines, left to right
        std::vector<GanttTime> dividers; // the upper band's, left to right
    };
    const Case cases[] = {
        {"a week of days and a horizon of three days", GanttUnit::Week, GanttUnit::Day, 7, 1, day(12, 7), day(12, 7),
         day(12, 9) + GanttTimeMath::secondsPerDay - 1,
         {day(12, 8), day(12, 9), day(12, 10), day(12, 11), day(12, 12), day(12, 13)}, {}},
        {"a day of two hours", GanttUnit::Day, GanttUnit::Hour, 12, 2, day(12, 8), std::nullopt, std::nullopt,
         {day(12, 8, 2), day(12, 8, 4), day(12, 8, 6), day(12, 8, 8), day(12, 8, 10), day(12, 8, 12), day(12, 8, 14),
          day(12, 8, 16), day(12, 8, 18), day(12, 8, 20), day(12, 8, 22)},
         {}},
        {"a month of weeks and a horizon from Wednesday to Friday a week later", GanttUnit::Month, GanttUnit::Week, 5,
         1, day(12, 1), day(12, 9), day(12, 18) + GanttTimeMath::secondsPerDay - 1,
         {day(12, 14), day(12, 21), day(12, 28), day(1, 4)}, {day(1, 1)}},
    };
    const auto text = [](GanttTime time) {
        const GanttCivil c = GanttTimeMath::toCivil(time);
        return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second)
            .toStdString();
    };
    const QColor gridLine(225, 225, 225);
    const QColor divider(160, 160, 160);
    for (const Case &c : cases) {
        for (int width : {1366, 1920}) {
            SCOPED_TRACE(std::string(c.name) + " in a control " + std::to_string(width) + " pixels wide");
            GanttControl control;
            control.resize(width, 300);
            GanttModel &model = control.model();
            for (int column = 0; column < GanttModel::rowColumnCount; ++column)
                model.editRowColumn(column, [column](GanttRowColumn &rc) {
                    rc.visible = column == 1;
                    rc.width = 100;
                });
            model.setRowCount(2);
            model.setStyleCount(3);
            model.editStyle(2, [](GanttStyle &s) { s.barType = GanttMovableStretchable; });
            model.setBarCount(1);
            const GanttTime barStart = c.lines[1];
            model.setBarData(0, 0, barStart, barStart + 3600, {}, 2, 0, {});
            GanttTimeScale &scale = control.scale();
            SetUpScale(scale, c.major, c.minor, c.ticks, c.count, c.minimum, c.maximum);
            control.scaleChanged();
            control.setScaleStart(c.wanted);
            const QImage picture = control.grab().toImage();
            const QRect chart = control.chartArea();
            const auto readAt = [&](int x) { return control.dateAtPoint(QPoint(x, chart.bottom() - 2)).value_or(-1); };
            const auto columnsOf = [&](int y, const QColor &colour) {
                std::vector<int> xs;
                for (int x = chart.left(); x <= chart.right(); ++x) {
                    if (picture.pixelColor(x, y) == colour)
                        xs.push_back(x);
                }
                return xs;
            };
            // Below the rows the chart shows its ground and its lines; the header's lower band
            // just above the chart shows the dividers of the columns.
            const std::vector<int> lines = columnsOf(chart.bottom() - 2, gridLine);
            ASSERT_EQ(lines.size(), c.lines.size());
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(text(readAt(lines[i])), text(c.lines[i])) << "the line at x " << lines[i];
                EXPECT_LT(readAt(lines[i] - 1), c.lines[i]) << "the pixel before the line at x " << lines[i];
            }
            EXPECT_EQ(columnsOf(chart.top() - 3, divider), lines) << "the lower band's dividers";
            const std::vector<int> upper = columnsOf(4, divider);
            ASSERT_EQ(upper.size(), c.dividers.size()) << "the upper band's dividers";
            for (std::size_t i = 0; i < upper.size(); ++i) {
                EXPECT_EQ(text(readAt(upper[i])), text(c.dividers[i])) << "the upper divider at x " << upper[i];
                EXPECT_LT(readAt(upper[i] - 1), c.dividers[i]) << "the pixel before the upper divider at x " << upper[i];
            }
            // The dark area's pixels, a column line standing in it or on its edge among them.
            const QColor dark = GanttBarPainter::toColor(control.appearance().nonWorkColor);
            const auto darkAt = [&](int x) {
                const QColor colour = picture.pixelColor(x, chart.bottom() - 2);
                return colour == dark || colour == gridLine;
            };
            if (c.minimum && *c.minimum > scale.start()) {
                int light = chart.left();
                while (light <= chart.right() && darkAt(light))
                    ++light;
                if (picture.pixelColor(light - 1, chart.bottom() - 2) == gridLine)
                    --light; // a line on the edge is the first pixel of the light area
                ASSERT_GT(light, chart.left()) << "no dark area before the range";
                EXPECT_EQ(text(readAt(light)), text(*c.minimum)) << "the first light pixel, x " << light;
                EXPECT_LT(readAt(light - 1), *c.minimum) << "the last dark pixel, x " << light - 1;
            }
            if (c.maximum) {
                int first = chart.right() + 1;
                while (first > chart.left() && darkAt(first - 1))
                    --first;
                ASSERT_LE(first, chart.right()) << "no dark area after the range";
                EXPECT_EQ(text(readAt(first)), text(*c.maximum + 1)) << "the first dark pixel, x " << first;
                EXPECT_LE(readAt(first - 1), *c.maximum) << "the last light pixel, x " << first - 1;
            }
            const auto line = std::find(c.lines.begin(), c.lines.end(), barStart) - c.lines.begin();
            EXPECT_EQ(static_cast<int>(control.barRectangle(0).left()), lines[line]) << "the bar starting at a line";
        }
    }
}

TEST_F(GanttControlTest, NothingPaintsWhileRedrawIsOffAndOneRepaintFollows)
{
    PaintCounter counter;
    control.installEventFilter(&counter);
    QCoreApplication::processEvents();
    const QImage before = control.grab().toImage();
    counter.count = 0;
    control.setAutoRedraw(false);
    for (int i = 0; i < 50; ++i)
        control.model().setBarStart(0, at(9, i));
    control.setScaleStart(at(9));
    EXPECT_FALSE(QTest::qWaitFor([&] { return counter.count > 0; }, 100));
    // A repaint the window system asks for meanwhile shows the chart as it was.
    EXPECT_EQ(control.grab().toImage(), before);
    counter.count = 0;
    control.setAutoRedraw(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.count > 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.count, 1);
    EXPECT_NE(control.grab().toImage(), before);
}

TEST_F(GanttControlTest, ClicksRaiseTheirEvents)
{
    struct Case
    {
        const char *gesture;
        Qt::MouseButton button;
        bool doubleClick;
        QPoint point;
        Events expected;
    };
    const std::vector<Case> cases = {
        {"left on empty chart", Qt::LeftButton, false, QPoint(x(at(16)), y(0)), {"down", "chart-left:0", "up"}},
        {"right on empty chart", Qt::RightButton, false, QPoint(x(at(16)), y(2)), {"down", "chart-right:2", "up"}},
        {"left on bar", Qt::LeftButton, false, QPoint(x(at(10)), y(0)), {"down", "sel-left:0", "up"}},
        {"right on bar", Qt::RightButton, false, QPoint(x(at(10)), y(0)), {"down", "sel-right:0", "up"}},
        {"left on row list", Qt::LeftButton, false, QPoint(50, y(1)), {"down", "row-left:1", "up"}},
        {"right on row list", Qt::RightButton, false, QPoint(50, y(1)), {"down", "row-right:1", "up"}},
        // A double click's second press raises the mouse-down, the double click itself none.
        {"double-click on bar", Qt::LeftButton, true, QPoint(x(at(14)), y(2)), {"down", "sel-left:3", "activate:3", "up"}},
        {"double-click on row", Qt::LeftButton, true, QPoint(50, y(2)), {"down", "row-left:2", "header:2", "up"}},
    };
    for (const Case &c : cases) {
        if (c.doubleClick) {
            // The second click of a double click as the window system sends it: a press, the
            // double click, the release (the first click is one of its own).
            QTest::mousePress(&control, c.button, {}, c.point);
            QTest::mouseDClick(&control, c.button, {}, c.point);
            QTest::mouseRelease(&control, c.button, {}, c.point);
            EXPECT_EQ(drained(), c.expected) << c.gesture;
        } else {
            QTest::mouseClick(&control, c.button, {}, c.point);
            EXPECT_EQ(drained(), c.expected) << c.gesture;
        }
    }
}

TEST_F(GanttControlTest, MovingABarSnapsAndReportsInOrder)
{
    control.setSnapMinutes(15);
    GanttModel &model = control.model();
    GanttTime startSeenAt46 = 0;
    int rowSeenAt46 = -1;
    QObject::connect(&control, &GanttControl::moveEnded, [&](int bar) {
        startSeenAt46 = model.bar(bar).start;
        rowSeenAt46 = model.bar(bar).row;
        // Moving the mouse while the handler runs moves nothing.
        QTest::mouseMove(&control, QPoint(x(at(16)), y(0)));
    });
    // From 10:00 on row 0 to about 10:33 on row 2: the start goes from 9:00 to 9:30.
    drag(QPoint(x(at(10)), y(0)), QPoint(x(at(10, 33)), y(2)));
    Events got = drained();
    EXPECT_EQ(got, (Events{"down", "sel-left:0", "begin:0", "end:0", "up", "moved"}));
    EXPECT_EQ(startSeenAt46, at(9, 30));
    EXPECT_EQ(rowSeenAt46, 2);
    EXPECT_EQ(model.bar(0).start, at(9, 30));
    EXPECT_EQ(model.bar(0).end, at(11, 30));
    EXPECT_EQ(model.bar(0).row, 2);
}

TEST_F(GanttControlTest, StretchingAnEdgeChangesOnlyThatEnd)
{
    control.setSnapMinutes(30);
    const QRectF rect = control.barRectangle(0);
    const QPoint endEdge(static_cast<int>(rect.right()) - 1, y(0));
    drag(endEdge, endEdge + QPoint(x(at(12, 10)) - x(at(11)), 0));
    EXPECT_EQ(drained(), (Events{"down", "sel-left:0", "begin:0", "stretch-end", "end:0", "up", "stretched"}));
    EXPECT_EQ(control.model().bar(0).start, at(9));
    EXPECT_EQ(control.model().bar(0).end, at(12));
}

TEST_F(GanttControlTest, ShiftStatesAndFixedBarsMakeNoMove)
{
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        drag(QPoint(x(at(10)), y(0)), QPoint(x(at(13)), y(1)), held);
        EXPECT_EQ(drained(), (Events{"down", "sel-left:0", "up"})) << held;
    }
    drag(QPoint(x(at(14)), y(2)), QPoint(x(at(16)), y(2)));
    EXPECT_EQ(drained(), (Events{"down", "sel-left:3", "up"}));
    EXPECT_EQ(control.model().bar(0).start, at(9));
    EXPECT_EQ(control.model().bar(3).start, at(13));
}

TEST_F(GanttControlTest, AnEdgeOfAMovableOnlyBarMovesTheWholeBar)
{
    GanttModel &model = control.model();
    model.setStyleCount(5);
    model.editStyle(4, [](GanttStyle &s) { s.barType = GanttMovable; });
    model.setBarData(0, 0, at(9), at(11), {}, 4, 0, {});
    control.setSnapMinutes(30);
    const QPoint endEdge(static_cast<int>(control.barRectangle(0).right()) - 1, y(0));
    drag(endEdge, endEdge + QPoint(x(at(12)) - x(at(11)), 0));
    EXPECT_EQ(drained(), (Events{"down", "sel-left:0", "begin:0", "end:0", "up", "moved"}));
    EXPECT_EQ(model.bar(0).start, at(10));
    EXPECT_EQ(model.bar(0).end, at(12));
}

TEST_F(GanttControlTest, TheEndOfAMoveWaitsForARunningHandler)
{
    // A press queued behind the move whose handler runs an event loop of its own (as a
    // message box does): the end of the move must not be reported inside that handler.
    bool inHandler = false;
    bool reportedInside = false;
    QObject::connect(&control, &GanttControl::chartClicked, [&](GanttControl::Click, GanttTime, int, int) {
        // An event loop of its own that runs at least until everything queued before it,
        // the end of the move among it, has had its turn.
        inHandler = true;
        bool caughtUp = false;
        QMetaObject::invokeMethod(&control, [&] { caughtUp = true; }, Qt::QueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&] { return caughtUp; }, 10000));
        inHandler = false;
    });
    QObject::connect(&control, &GanttControl::afterMove, [&](GanttControl::Drag, int) { reportedInside = reportedInside || inHandler; });
    QObject::connect(&control, &GanttControl::moveEnded, [&](int) {
        const QPoint empty(x(at(16)), y(0));
        QCoreApplication::postEvent(&control, new QMouseEvent(QEvent::MouseButtonPress, QPointF(empty),
                                                              control.mapToGlobal(QPointF(empty)), Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier));
    });
    const QPoint from(x(at(10)), y(0));
    const QPoint to(x(at(12)), y(0));
    QTest::mousePress(&control, Qt::LeftButton, {}, from);
    QTest::mouseMove(&control, from + QPoint(3, 0));
    QTest::mouseMove(&control, to);
    QTest::mouseRelease(&control, Qt::LeftButton, {}, to);
    // The end of the move is put off while the handler runs, so it may come late on a busy machine.
    const auto afterMoveSeen = [&] { return std::find(events.begin(), events.end(), "moved") != events.end(); };
    EXPECT_TRUE(QTest::qWaitFor(afterMoveSeen, 10000));
    EXPECT_FALSE(reportedInside);
    EXPECT_EQ(drained(), (Events{"down", "sel-left:0", "begin:0", "end:0", "up", "down", "chart-left:0", "moved"}));
}

TEST_F(GanttControlTest, ADragFollowsItsBarWhenBarsAreTakenOffMeanwhile)
{
    // Bar 2 (row 1, 10:00 to 12:00) is on the move when another part of the program takes
    // a bar off, as a refresh of changed data does. Each bar's number is its first index.
    struct Case
    {
        const char *name;
        int takenOff;
        Events expected;
    };
    const std::vector<Case> cases = {
        {"an earlier bar", 0, {"down", "sel-left:2", "begin:2", "end:1", "up", "moved"}},
        {"the dragged bar", 2, {"down", "sel-left:2", "begin:2", "up"}},
    };
    const std::vector<std::pair<int, GanttTime>> placed = {{0, at(9)}, {1, at(9)}, {1, at(10)}, {2, at(13)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GanttModel &model = control.model();
        model.setBarCount(4);
        for (int bar = 0; bar < 4; ++bar) {
            const auto &[row, start] = placed[static_cast<size_t>(bar)];
            model.setBarData(bar, row, start, start + 2 * 3600, {}, bar == 3 ? 3 : 2, bar, {});
        }
        drained();
        const QPoint from(x(at(11, 30)), y(1));
        const QPoint to(x(at(13, 30)), y(0));
        QTest::mousePress(&control, Qt::LeftButton, {}, from);
        QTest::mouseMove(&control, from + QPoint(20, 0));
        model.deleteBar(c.takenOff);
        QTest::mouseMove(&control, to);
        QTest::mouseRelease(&control, Qt::LeftButton, {}, to);
        EXPECT_EQ(drained(), c.expected);
        for (int bar = 0; bar < model.barCount(); ++bar) {
            const GanttBar &b = model.bar(bar);
            const bool moved = b.number == 2;
            EXPECT_EQ(b.row, moved ? 0 : placed[static_cast<size_t>(b.number)].first) << b.number;
            EXPECT_EQ(b.start, moved ? at(12) : placed[static_cast<size_t>(b.number)].second) << b.number;
        }
    }
}

// The mouse-down handler may lay a row's lanes out again (the board snaps a pressed bar's
// start, and puts it back on the release): the bar under the pointer when the button went
// down stays the pressed one, for the selection, the drag and the double click, although
// another bar is under the pointer afterwards.
TEST_F(GanttControlTest, ThePressedBarStaysPressedWhenTheHandlerMovesItsLane)
{
    GanttModel &model = control.model();
    model.setStyleCount(6);
    const auto lanes = [&](bool swapped) {
        for (int style : {4, 5}) {
            model.editStyle(style, [&](GanttStyle &s) {
                s.barType = GanttMovableStretchable;
                s.height = 30;
                s.offset = (style == 4) != swapped ? 20 : 50; // the upper or the lower lane
            });
        }
    };
    lanes(false);
    QObject::connect(&control, &GanttControl::mouseDown, [&](int, int, int, int) { lanes(true); });
    QObject::connect(&control, &GanttControl::mouseUp, [&](int, int, int, int) { lanes(false); });
    const QPoint lowerLane(x(at(10, 30)), control.chartArea().top() + 30 + 19);
    const QPoint anHourLater = lowerLane + QPoint(x(at(11, 30)) - x(at(10, 30)), 0);

    struct Case
    {
        const char *gesture;
        std::function<void()> send;
        Events expected;
        GanttTime secondBarStart;
    };
    const std::vector<Case> cases = {
        {"drag", [&] { drag(lowerLane, anHourLater); },
         {"down", "sel-left:2", "begin:2", "end:2", "up", "moved"}, at(11)},
        {"double click",
         [&] {
             QTest::mouseClick(&control, Qt::LeftButton, {}, lowerLane);
             QTest::mousePress(&control, Qt::LeftButton, {}, lowerLane);
             QTest::mouseDClick(&control, Qt::LeftButton, {}, lowerLane);
             QTest::mouseRelease(&control, Qt::LeftButton, {}, lowerLane);
         },
         {"down", "sel-left:2", "up", "down", "sel-left:2", "activate:2", "up"}, at(10)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gesture);
        model.setBarData(1, 1, at(9), at(11), {}, 4, 1, {});
        model.setBarData(2, 1, at(10), at(12), {}, 5, 2, {});
        drained();
        ASSERT_EQ(control.barAtPoint(lowerLane), 2);
        c.send();
        EXPECT_EQ(drained(), c.expected);
        EXPECT_EQ(model.bar(1).start, at(9));
        EXPECT_EQ(model.bar(2).start, c.secondBarStart);
    }
}

TEST_F(GanttControlTest, ACallFromAnotherThreadIsCaughtInDebugBuilds)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the thread check is a debug check";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            std::thread other([this] { control.model(); });
            other.join();
        },
        "thread");
#endif
}

TEST_F(GanttControlTest, OnlyTheUsersScrollingRaisesTheScrollEventOncePerStep)
{
    control.setScaleStart(at(6));
    EXPECT_TRUE(drained().empty());
    QScrollBar *bar = control.findChild<QScrollBar *>();
    ASSERT_NE(bar, nullptr);
    if (bar->orientation() != Qt::Horizontal)
        bar = control.findChildren<QScrollBar *>().at(1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(drained(), (Events{"scroll"}));
    EXPECT_EQ(control.scale().start(), at(7));
    QTest::mouseMove(&control, QPoint(x(at(12)), y(0)));
    QWheelEvent wheel(QPointF(x(at(12)), y(0)), control.mapToGlobal(QPointF(x(at(12)), y(0))), QPoint(),
                      QPoint(0, -240), Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&control, &wheel);
    Events got = drained();
    got.erase(std::remove(got.begin(), got.end(), std::string("up")), got.end());
    EXPECT_EQ(got, (Events{"scroll", "scroll"}));
    EXPECT_EQ(control.scale().start(), at(9));
}

TEST_F(GanttControlTest, TheScrollEventCarriesTheDirectionAndKindOfTheStep)
{
    control.setScaleStart(at(20));
    QScrollBar *bar = control.findChild<QScrollBar *>();
    ASSERT_NE(bar, nullptr);
    if (bar->orientation() != Qt::Horizontal)
        bar = control.findChildren<QScrollBar *>().at(1);
    std::vector<int> codes;
    QObject::connect(&control, &GanttControl::timescaleScrolled,
                     [&codes](GanttTime, int, int code) { codes.push_back(code); });
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->setValue(bar->value() + 3 * bar->pageStep() + 1);
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(GanttControlTest, TopRowSetWhileRedrawIsOffIsKept)
{
    control.model().setRowCount(40);
    control.setAutoRedraw(false);
    control.setTopRow(20);
    control.setAutoRedraw(true);
    EXPECT_EQ(control.topRow(), 20);
    EXPECT_EQ(control.rowAtPoint(QPoint(50, control.chartArea().top() + 1)), 20);
    EXPECT_THROW(control.setTopRow(40), GanttCallError);
}

TEST_F(GanttControlTest, DraggingARowBorderReportsTheNewHeight)
{
    std::vector<std::pair<int, int>> heights;
    QObject::connect(&control, &GanttControl::rowHeightChanged, [&](int row, int height) {
        heights.emplace_back(row, height);
    });
    const QPoint border(50, control.chartArea().top() + 30);
    drag(border, border + QPoint(0, 15));
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_EQ(heights.front(), std::make_pair(0, 30)); // 45 pixels are 30 row units
    EXPECT_EQ(control.rowAtPoint(QPoint(50, control.chartArea().top() + 40)), 0);
}

TEST_F(GanttControlTest, AnExceptionInAHandlerStaysInsideTheControl)
{
    QObject::connect(&control, &GanttControl::mouseDown, [](int, int, int, int) {
        throw GanttCallError("handler failed");
    });
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(x(at(10)), y(0)));
    EXPECT_EQ(drained(), (Events{"down", "sel-left:0", "up"}));
}

} // namespace

// The rows whose bars changed are told at once while redraw is on, when it is switched on
// again otherwise; what the handler changes is not told again.
TEST_F(GanttControlTest, TheRowsOfChangedBarsAreToldBeforeTheyAreDrawn)
{
    control.model().takeRowsWithChangedBars(); // the set-up's bars
    std::vector<std::vector<int>> told;
    control.setBarRowsHandler([&](const std::vector<int> &rows) {
        told.push_back(rows);
        control.model().setRowLineHeight(rows.front(), 40);
    });
    control.model().setBarStart(2, at(9));
    EXPECT_EQ(told, (std::vector<std::vector<int>>{{1}}));
    told.clear();
    control.setAutoRedraw(false);
    control.model().setBarRow(0, 2);
    control.model().setBarEnd(3, at(16));
    EXPECT_TRUE(told.empty());
    control.setAutoRedraw(true);
    EXPECT_EQ(told, (std::vector<std::vector<int>>{{0, 2}}));
    control.setBarRowsHandler({});
}

// The arrow keys choose the bar before or after on its row, or the nearest one on the row
// above or below, as a click would.
TEST_F(GanttControlTest, ArrowKeysSelectNeighbouringBars)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(x(at(9, 30)), y(1)));
    EXPECT_EQ(drained(), (Events{"down", "sel-left:1", "up"}));
    struct Step
    {
        Qt::Key key;
        std::string selected; // empty: nothing selected
    };
    const Step steps[] = {{Qt::Key_Right, "sel-left:2"}, {Qt::Key_Right, ""},          {Qt::Key_Left, "sel-left:1"},
                          {Qt::Key_Down, "sel-left:3"},  {Qt::Key_Down, ""},           {Qt::Key_Up, "sel-left:2"},
                          {Qt::Key_Up, "sel-left:0"}};
    for (const Step &step : steps) {
        QTest::keyClick(&control, step.key);
        const Events got = drained();
        EXPECT_EQ(got, step.selected.empty() ? Events{} : Events{step.selected}) << step.key;
    }
}
