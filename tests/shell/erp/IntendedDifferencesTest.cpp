// The named differences are set aside one rule after another: a rule that reads what the
// board's lists hold must see them before another rule takes them away.

#include "IntendedDifferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <stdexcept>

namespace {

using Line = BoardPicture::Line;

Line OrderLine(const std::string &text, std::vector<Line::Field> fields = {})
{
    Line line("SO1", text);
    line.record = "SO1";
    line.fields = std::move(fields);
    return line;
}

} // namespace

// Found by the walk of seed 9401 on PostgreSQL (step 19,043): the assistant had proposed the
// order (its lists are set aside), then the planner pasted it to a start before the horizon.
// The board keeps its bar (at the order's actual times, inside the horizon); a fresh load
// reads the horizon's days only and shows nothing of it.
TEST(IntendedDifferencesTest, AStartPlacedOutsideTheHorizonIsSeenAlsoWhenTheAssistantsListsAreSetAside)
{
    BoardPicture board;
    BoardPicture fresh;
    board.bars.push_back(OrderLine("bar on E1 | SO1 | 12/10/2026 12:55:00 - 12/11/2026 12:05:00"));
    board.lists.push_back(OrderLine("chart order SO1: pstm=2026-11-16 09:00:00", {{"pstm", "2026-11-16 09:00:00"}}));
    IntendedDifferences::Context context;
    context.movedByAssistant = {"SO1"};
    context.horizonFrom = "2026-12-01";
    context.horizonTo = "2026-12-31";

    const std::vector<std::string> setAside = IntendedDifferences::SetAside(context, board, fresh);

    EXPECT_TRUE(board.bars.empty());
    EXPECT_TRUE(board.lists.empty());
    EXPECT_NE(std::find(setAside.begin(), setAside.end(), "placed outside the planning horizon"), setAside.end());
}

namespace {

// A picture as one text: its rows, bars, queue rows and lists, each line as compared.
std::string Shown(const BoardPicture &picture)
{
    std::string text;
    for (const auto &[name, lines] : {std::pair{"row", &picture.rows}, std::pair{"bar", &picture.bars},
                                      std::pair{"queue", &picture.queueRows}, std::pair{"list", &picture.lists}}) {
        for (const Line &line : *lines)
            text += std::string(name) + " " + line.text + "\n";
    }
    return text;
}

Line ItemLine(const std::string &item, const std::string &text)
{
    Line line(item, text);
    line.record = item;
    return line;
}

Line ListLine(const std::string &item, const std::string &head, std::vector<Line::Field> fields)
{
    Line line(item, "");
    line.record = item;
    line.head = head;
    line.fields = std::move(fields);
    line.text = BoardPicture::ListText(line, {});
    return line;
}

// What one rule is given and what it must leave alone: the case's board and fresh load go
// through that rule alone, and the lines it must not cover are still there afterwards,
// unchanged, on both sides.
struct Boundary
{
    const char *name;
    const char *rule;
    std::function<void(IntendedDifferences::Context &, BoardPicture &board, BoardPicture &fresh)> build;
    // The lines of both pictures (as Shown gives them) that the rule must leave as they were.
    std::vector<std::string> keptOnBoard;
    std::vector<std::string> keptFresh;
};

void PrintTo(const Boundary &boundary, std::ostream *out)
{
    *out << boundary.name;
}

const IntendedDifferences::Rule &RuleNamed(const std::string &name)
{
    for (const IntendedDifferences::Rule &rule : IntendedDifferences::Rules()) {
        if (rule.name == name)
            return rule;
    }
    throw std::runtime_error("no rule named " + name);
}

const Boundary kBoundaries[] = {
    {"a start inside the horizon, or one a fresh load shows, is compared", "placed outside the planning horizon",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.horizonFrom = "2026-12-01";
         context.horizonTo = "2026-12-31";
         board.lists.push_back(ListLine("SO1", "chart order SO1", {{"pstm", "2026-12-10 08:00:00"}}));
         board.lists.push_back(ListLine("SO2", "chart order SO2", {{"pstm", "2026-11-10 08:00:00"}}));
         fresh.bars.push_back(ItemLine("SO2", "bar on E1 | SO2"));
     },
     {"list chart order SO1: pstm=2026-12-10 08:00:00", "list chart order SO2: pstm=2026-11-10 08:00:00"},
     {"bar bar on E1 | SO2"}},
    {"orders not changed elsewhere are compared", "changed elsewhere, not fetched yet",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.ordersChangedElsewhere = {"SO1"};
         board.bars = {ItemLine("SO1", "bar SO1"), ItemLine("SO2", "bar SO2")};
         fresh.queueRows = {ItemLine("SO1", "queue SO1"), ItemLine("SO3", "queue SO3")};
     },
     {"bar bar SO2"}, {"queue queue SO3"}},
    {"orders not interrupted as bars are compared", "an interrupted order or its activities as bars",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.interruptedAsBars = {"SO1"};
         board.bars = {ItemLine("SO1", "bar SO1/10"), ItemLine("SO2", "bar SO2/10")};
         fresh.queueRows = {ItemLine("SO1", "queue SO1/10"), ItemLine("SO2", "queue SO2/20")};
     },
     {"bar bar SO2/10"}, {"queue queue SO2/20"}},
    {"an engineer's other lines, and other activities, are compared beside a line he left unshown",
     "lines of an engineer who left the order that the other board did not show",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.activityLinesGoneUnshown = {"SO1/10/3"};
         board.viewMode = ViewMode::ActivitiesByEngineer;
         const auto line = [](const std::string &record, const std::string &text) {
             Line each("SO1", text);
             each.record = record;
             return each;
         };
         board.bars = {line("SO1/10/3", "bar SO1/10/3 on E1"), line("SO1/10/4", "bar SO1/10/4 on E2"),
                       line("SO1/20/5", "bar SO1/20/5 on E1")};
         fresh.queueRows = {line("SO1/10/0", "queue SO1/10"), line("SO1/30/0", "queue SO1/30")};
         fresh.bars = {line("SO1/10/4", "bar SO1/10/4 on E2"), line("SO1/20/5", "bar SO1/20/5 on E1 elsewhere")};
     },
     {"bar bar SO1/10/4 on E2", "bar bar SO1/20/5 on E1"},
     {"queue queue SO1/30", "bar bar SO1/10/4 on E2", "bar bar SO1/20/5 on E1 elsewhere"}},
    {"orders whose interruption stayed are compared",
     "an order's interruption, for the activity views",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.interruptionChanged = {"SO1"};
         board.viewMode = ViewMode::ActivitiesByEngineer;
         board.bars = {ItemLine("SO1", "bar SO1/10"), ItemLine("SO2", "bar SO2/10")};
         fresh.queueRows = {ItemLine("SO1", "queue SO1/10"), ItemLine("SO2", "queue SO2/20")};
     },
     {"bar bar SO2/10"}, {"queue queue SO2/20"}},
    {"orders stored with their audit rows are compared", "a change another board could not store",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.storedWithoutAudit = {"SO1"};
         board.bars = {ItemLine("SO1", "bar SO1"), ItemLine("SO2", "bar SO2")};
         fresh.queueRows = {ItemLine("SO1", "queue SO1"), ItemLine("SO3", "queue SO3")};
     },
     {"bar bar SO2"}, {"queue queue SO3"}},
    {"orders whose details were not taken over are compared", "an order's details taken over from the chart",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.ordersKeptInPlace = {"SO1"};
         board.bars = {ItemLine("SO1", "bar SO1"), ItemLine("SO2", "bar SO2")};
         fresh.bars = {ItemLine("SO2", "bar SO2 elsewhere")};
     },
     {"bar bar SO2"}, {"bar bar SO2 elsewhere"}},
    {"items not transferred are compared", "transferred planned activities",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.transferredItems = {BoardPicture::PlanKey("C1", "A", 1)};
         board.bars = {ItemLine(BoardPicture::PlanKey("C1", "A", 1), "bar plan 1"),
                       ItemLine(BoardPicture::PlanKey("C1", "A", 2), "bar plan 2")};
         fresh.bars = {ItemLine(BoardPicture::PlanKey("C1", "A", 2), "bar plan 2 elsewhere")};
     },
     {"bar bar plan 2"}, {"bar bar plan 2 elsewhere"}},
    {"the assistant's bars, and other orders' lists, are compared", "the lists the assistant leaves",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.movedByAssistant = {"SO1"};
         board.bars = {ItemLine("SO1", "bar SO1 on E2")};
         board.lists = {ListLine("SO1", "chart order SO1", {{"emno", "E1"}}),
                        ListLine("SO2", "chart order SO2", {{"emno", "E1"}})};
         fresh.bars = {ItemLine("SO1", "bar SO1 on E3")};
     },
     {"bar bar SO1 on E2", "list chart order SO2: emno=E1"}, {"bar bar SO1 on E3"}},
    {"the view's own order, and the chart's lists, are compared in activities by order",
     "other orders' activities in the activities-by-order queue",
     [](auto &context, BoardPicture &board, BoardPicture &fresh) {
         context.viewOrder = "SO1";
         board.viewMode = ViewMode::ActivitiesByOrder;
         board.queueRows = {ItemLine("SO1", "queue SO1/10"), ItemLine("SO2", "queue SO2/10")};
         board.lists = {ListLine("SO2", "chart activity SO2/10/1", {{"asta", "10"}}),
                        ListLine("SO2", "queue activity SO2/10/0", {{"asta", "5"}})};
         fresh.queueRows = {ItemLine("SO2", "queue SO2/20")};
     },
     {"queue queue SO1/10", "list chart activity SO2/10/1: asta=10"}, {"queue queue SO2/20"}},
    {"other views leave another queue order to the comparison",
     "other orders' activities in the activities-by-order queue",
     [](auto &context, BoardPicture &board, BoardPicture &) {
         context.viewOrder = "SO1";
         board.viewMode = ViewMode::ActivitiesByEngineer;
         board.queueRows = {ItemLine("SO2", "queue SO2/10")};
     },
     {"queue queue SO2/10"}, {}},
    {"engineer rows keep their order", "object rows in the order the server returns them",
     [](auto &, BoardPicture &board, BoardPicture &fresh) {
         board.viewMode = ViewMode::OrdersByEngineer;
         board.rows = {ItemLine("", "row 0: E2"), ItemLine("", "row 1: E1")};
         fresh.rows = {ItemLine("", "row 0: E1"), ItemLine("", "row 1: E2")};
     },
     {"row row 0: E2\nrow row 1: E1"}, {"row row 0: E1\nrow row 1: E2"}},
    {"a highlight on a bar not selected is compared", "the selected bar's highlight",
     [](auto &, BoardPicture &board, BoardPicture &) {
         board.bars = {ItemLine("SO1", "bar SO1 | pattern 11 | lane 0")};
     },
     {"bar bar SO1 | pattern 11 | lane 0"}, {}},
    {"rows of different sort values keep their order", "equal sort values",
     [](auto &, BoardPicture &board, BoardPicture &) {
         Line later = ItemLine("SO2", "queue SO2");
         later.sortText = "2026-12-02";
         Line earlier = ItemLine("SO1", "queue SO1");
         earlier.sortText = "2026-12-01";
         board.queueRows = {later, earlier};
     },
     {"queue queue SO2\nqueue queue SO1"}, {}},
    {"a sorted queue keeps its order", "an unsorted queue",
     [](auto &context, BoardPicture &board, BoardPicture &) {
         context.queueSorted = true;
         board.queueRows = {ItemLine("SO2", "queue SO2"), ItemLine("SO1", "queue SO1")};
     },
     {"queue queue SO2\nqueue queue SO1"}, {}},
    {"a queue no row was dragged in keeps its order", "a queue row moved by hand",
     [](auto &context, BoardPicture &board, BoardPicture &) {
         context.queueMovedByHand = false;
         board.queueRows = {ItemLine("SO2", "queue SO2"), ItemLine("SO1", "queue SO1")};
     },
     {"queue queue SO2\nqueue queue SO1"}, {}},
    {"decimals that differ in two places, and fields that are no decimals, are compared",
     "decimals as the planning tables keep them",
     [](auto &, BoardPicture &board, BoardPicture &) {
         Line::Field duration{"ordu", "0.2500"};
         duration.decimal = true;
         Line::Field code{"cwoc", "0.12345"};
         board.lists = {ListLine("SO1", "chart order SO1", {duration, code})};
     },
     {"list chart order SO1: ordu=0.25 cwoc=0.12345"}, {}},
    {"codes, and descriptions both records carry, are compared", "descriptions a list's reader leaves empty",
     [](auto &, BoardPicture &board, BoardPicture &fresh) {
         Line::Field description{"dsca", "Pump"};
         description.described = true;
         Line::Field code{"cwoc", "C1"};
         board.lists = {ListLine("SO1", "chart order SO1", {description, code})};
         description.value = "Valve";
         code.value = "C2";
         fresh.lists = {ListLine("SO1", "chart order SO1", {description, code})};
     },
     {"list chart order SO1: dsca=Pump cwoc=C1"}, {"list chart order SO1: dsca=Valve cwoc=C2"}},
    {"the engineer views compare their engineer list", "the engineer list outside the engineer views",
     [](auto &, BoardPicture &board, BoardPicture &) {
         board.viewMode = ViewMode::ActivitiesByEngineer;
         board.lists = {ItemLine("", "engineer E1: name=Smith")};
     },
     {"list engineer E1: name=Smith"}, {}},
    {"rows with every bar compared keep their lanes", "the lanes of a row beside a bar set aside",
     [](auto &, BoardPicture &board, BoardPicture &fresh) {
         Line bar = ItemLine("SO1", std::string("bar SO1") + BoardPicture::LayoutPart + "lane 1");
         bar.layoutRow = "E1";
         board.bars = {bar};
         board.barsTaken = {{"SO1", "E1"}};
         Line other = ItemLine("SO2", std::string("bar SO2") + BoardPicture::LayoutPart + "lane 0");
         other.layoutRow = "E2";
         fresh.bars = {other};
         fresh.barsTaken = {{"SO2", "E2"}};
     },
     {"bar bar SO1 | layout lane 1"}, {"bar bar SO2 | layout lane 0"}},
};

class IntendedDifferencesBoundary : public ::testing::TestWithParam<Boundary>
{
};

std::string CaseName(const ::testing::TestParamInfo<Boundary> &info)
{
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace

// Each named difference sets aside what its reason covers and nothing else: beside what it
// covers, the lines it must leave to the comparison are still there afterwards, unchanged.
TEST_P(IntendedDifferencesBoundary, ARuleLeavesAloneWhatItsReasonDoesNotCover)
{
    const Boundary &boundary = GetParam();
    IntendedDifferences::Context context;
    BoardPicture board;
    BoardPicture fresh;
    boundary.build(context, board, fresh);
    RuleNamed(boundary.rule).setAside(context, board, fresh);
    const std::string boardShown = Shown(board);
    const std::string freshShown = Shown(fresh);
    for (const std::string &kept : boundary.keptOnBoard)
        EXPECT_NE(boardShown.find(kept + "\n"), std::string::npos) << "board lost: " << kept << "\nboard:\n" << boardShown;
    for (const std::string &kept : boundary.keptFresh)
        EXPECT_NE(freshShown.find(kept + "\n"), std::string::npos) << "fresh lost: " << kept << "\nfresh:\n" << freshShown;
}

INSTANTIATE_TEST_SUITE_P(EveryRule, IntendedDifferencesBoundary, ::testing::ValuesIn(kBoundaries), CaseName);

// Every rule has a case above that shows what it leaves alone.
TEST(IntendedDifferencesTest, EveryRuleHasABoundaryCase)
{
    for (const IntendedDifferences::Rule &rule : IntendedDifferences::Rules()) {
        const bool covered = std::any_of(std::begin(kBoundaries), std::end(kBoundaries),
                                         [&](const Boundary &boundary) { return boundary.rule == std::string(rule.name); });
        EXPECT_TRUE(covered) << "no boundary case for \"" << rule.name << "\"";
    }
}

// The database rule leaves a line alone whose times are not the activity's: the ERP moved
// that one engineer's line, and the planning tables must show it.
TEST(IntendedDifferencesTest, TheDatabaseRuleComparesALineThatKeepsItsOwnTimes)
{
    IntendedDifferences::ItemRows erp;
    IntendedDifferences::ItemRows database;
    database.activities = {{{"acln", "10"}, {"pstm", "2026-12-10 08:00:00"}, {"pftm", "2026-12-10 10:00:00"}}};
    database.lines = {{{"asln", "1"}, {"acln", "10"}, {"pstm", "2026-12-11 08:00:00"}, {"pftm", "2026-12-11 10:00:00"}},
                      {{"asln", "2"}, {"acln", "0"}, {"pstm", "2026-12-10 08:00:00"}, {"pftm", "2026-12-10 10:00:00"}}};
    erp.lines = {{{"asln", "1"}, {"acln", "10"}, {"pstm", "2026-12-12 08:00:00"}, {"pftm", "2026-12-12 10:00:00"}},
                 {{"asln", "2"}, {"acln", "0"}, {"pstm", "2026-12-13 08:00:00"}, {"pftm", "2026-12-13 10:00:00"}}};
    const IntendedDifferences::ItemRows erpBefore = erp;
    const IntendedDifferences::ItemRows databaseBefore = database;

    EXPECT_TRUE(IntendedDifferences::SetAside(erp, database).empty());
    EXPECT_EQ(erp.lines, erpBefore.lines);
    EXPECT_EQ(database.lines, databaseBefore.lines);
}
