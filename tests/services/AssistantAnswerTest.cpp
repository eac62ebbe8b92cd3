// Reading the assistant's answer: one line's fields, the piecewise reader,
// and the code lists put to the engine.

#include "AllocationCount.h"
#include "AssistantResultPieces.h"

#include "services/AssistantCallError.h"
#include "services/CAssistantResultLine.h"
#include "services/CAssistantResultReader.h"
#include "services/IAssistantResult.h"
#include "services/RunAssistantWizard.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct LineCase
{
    const char *line;
    bool usable;
    const char *order;
    int activityLine;
    const char *engineer;
    bool engineerUsed = true; // the line is read for its engineer (kinds 1 and 2)
};

TEST(AssistantResultLine, TakesWholeLinesAndRejectsTheRest)
{
    const LineCase cases[] = {
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1", true, "SO1", 1, "E1"},
        {"SO1;0;2024/01/08 08:00:00;2024/01/08 12:00:00;E1\r", true, "SO1", 0, "E1"},
        {"SO1;2;2024/01/08 08:00:00;2024/01/08 12:00:00;E2;extra;fields", true, "SO1", 2, "E2"},
        {"SO1;x;2024/01/08 08:00:00;2024/01/08 12:00:00;E1", true, "SO1", 0, "E1"},
        {"123456789;1;2024/01/08 08:00:00;2024/01/08 12:00:00;ENGIN6", true, "123456789", 1, "ENGIN6"},
        // Malformed: too few fields, short or shifted or impossible dates, long or empty keys.
        // The engineer column holds 6 characters: a longer code cut to fit names another one.
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;;E1", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;ENGINE7", false, "", 0, ""},
        {"123456789;1;2024/01/08 08:00:00;2024/01/08 12:00:00;ENGINEER5678901", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00:00", false, "", 0, ""},
        {"SO1", false, "", 0, ""},
        {"", false, "", 0, ""},
        {"SO1;1;2024/1/8 8:00:00;2024/01/08 12:00:00;E1", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00;2024/01/08 12:00:00;E1", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00:00;2024/02/31 12:00:00;E1", false, "", 0, ""},
        {"SO1;1;2024-01-08 08:00:00;2024/01/08 12:00:00;E1", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00:00 ;2024/01/08 12:00:00;E1", false, "", 0, ""},
        {"1234567890;1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1", false, "", 0, ""},
        {";1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1", false, "", 0, ""},
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;ENGINEER56789012", false, "", 0, ""},
        {"SO1;-1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1", false, "", 0, ""},
        // Codes are compared without their trailing blanks: a code padded to the answer's
        // 15 characters is the code.
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;ENGIN6         ", true, "SO1", 1, "ENGIN6"},
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1 ;", true, "SO1", 1, "E1"},
        {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;ENGINE7  ", false, "", 0, ""},
        // A line read for its order (an engineer's question) needs no engineer code.
        {"SO1;0;2024/01/08 08:00:00;2024/01/08 12:00:00;", true, "SO1", 0, "", false},
        {"SO1;2;2024/01/08 08:00:00;2024/01/08 12:00:00;ENGINEER5678901", true, "SO1", 2, "ENGINEER5678901", false},
        {"SO1;2;2024/01/08 08:00:00;2024/01/08 12:00:00", false, "", 0, "", false},
    };
    for (const LineCase &test : cases) {
        CAssistantResultLine line;
        EXPECT_EQ(line.Parse(test.line, test.engineerUsed), test.usable) << test.line;
        EXPECT_STREQ(line.GetOrderNumber(), test.order) << test.line;
        EXPECT_EQ(line.GetActivityLine(), test.activityLine) << test.line;
        EXPECT_STREQ(line.GetEngineer(), test.engineer) << test.line;
        EXPECT_EQ(line.GetPlannedStart().IsValid(), test.usable) << test.line;
    }
}

TEST(AssistantResultLine, ReadsBothDates)
{
    CAssistantResultLine line;
    ASSERT_TRUE(line.Parse("SO9;3;2024/03/04 10:15:30;2024/03/05 12:00:00;E7"));
    EXPECT_EQ(line.GetPlannedStart(), COleDateTime(2024, 3, 4, 10, 15, 30));
    EXPECT_EQ(line.GetPlannedFinish(), COleDateTime(2024, 3, 5, 12, 0, 0));
    EXPECT_STREQ(line.GetPlannedStartText(), "2024/03/04 10:15:30");
}

TEST(AssistantResultReader, JoinsLinesSplitBetweenPiecesAndStopsAtTheEnd)
{
    struct Case
    {
        const char *what;
        std::vector<std::string> pieces;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one piece", {"A;1\nB;2\n"}, {"A;1", "B;2"}},
        {"line cut between pieces", {"A;1\nB;", "2\nC;3\n"}, {"A;1", "B;2", "C;3"}},
        {"last line without line feed", {"A;1\nB;2"}, {"A;1", "B;2"}},
        {"empty line ends the answer", {"A;1\n\nB;2\n"}, {"A;1"}},
        {"empty first line", {"\nA;1\n"}, {}},
        {"empty text", {}, {}},
        {"line feed alone at a piece's start", {"A;1", "\nB;2\n"}, {"A;1", "B;2"}},
    };
    for (const Case &test : cases) {
        auto object = std::make_shared<PieceObject>();
        object->pieces = test.pieces;
        const ReadOutcome outcome = ReadAll(object);
        EXPECT_EQ(outcome.lines, test.lines) << test.what;
        EXPECT_EQ(outcome.last, CAssistantResultReader::Outcome::End) << test.what;
    }
}

TEST(AssistantResultReader, GivesUpAnEndlessResultAfterItsPieceLimit)
{
    auto object = std::make_shared<PieceObject>();
    object->endless = true;
    object->pieces = {"SO1;1;2024/01/08 08:00:00;2024/01/08 12:00:00;E1\n"};
    const ReadOutcome outcome = ReadAll(object);
    EXPECT_EQ(outcome.last, CAssistantResultReader::Outcome::Failed);
    EXPECT_EQ(outcome.calls, CAssistantResultReader::MaxPieces);
    EXPECT_EQ(outcome.lines.size(), static_cast<std::size_t>(CAssistantResultReader::MaxPieces));
    EXPECT_STREQ(outcome.error, "the answer did not end after 1000 pieces");
}

// A long line in many pieces is appended piece by piece, never copied whole again for
// each piece: what the reader allocates grows with the answer's length, not with its
// square. The lines and the piece limit are as before.
TEST(AssistantResultReader, ALongLineInManyPiecesIsNotCopiedForEachPiece)
{
    struct Case
    {
        const char *what;
        int pieces;
        std::size_t pieceSize;
        const char *ending; // after the pieces, in one more piece
        std::size_t lines;
        CAssistantResultReader::Outcome last;
    };
    const Case cases[] = {
        {"one line of 999 pieces", 999, 800, "", 1, CAssistantResultReader::Outcome::End},
        {"one line of 998 pieces, then a line feed and a short line", 998, 800, "\nB;2\n", 2,
         CAssistantResultReader::Outcome::End},
        {"one line of 999 small pieces", 999, 100, "", 1, CAssistantResultReader::Outcome::End},
        {"a line that never ends", 1000, 800, "", 0, CAssistantResultReader::Outcome::Failed},
    };
    for (const Case &test : cases) {
        auto object = std::make_shared<PieceObject>();
        for (int i = 0; i < test.pieces; ++i)
            object->pieces.push_back(std::string(test.pieceSize, static_cast<char>('a' + i % 26)));
        if (*test.ending)
            object->pieces.push_back(test.ending);
        const std::size_t answerBytes = static_cast<std::size_t>(test.pieces) * test.pieceSize;
        AllocationCount allocated;
        const ReadOutcome outcome = ReadAll(object);
        // Each piece is copied on its way from the result object, and the buffer grows by
        // doubling; a few times the answer's length covers both.
        EXPECT_LT(allocated.Bytes(), 16 * answerBytes) << test.what;
        EXPECT_EQ(outcome.last, test.last) << test.what;
        ASSERT_EQ(outcome.lines.size(), test.lines) << test.what;
        if (test.lines > 0) {
            EXPECT_EQ(outcome.lines[0].size(), answerBytes) << test.what;
            EXPECT_EQ(outcome.lines[0].substr(answerBytes - test.pieceSize - 1, 2),
                      std::string(1, static_cast<char>('a' + (test.pieces - 2) % 26))
                          + static_cast<char>('a' + (test.pieces - 1) % 26))
                << test.what;
        }
        if (test.lines > 1) {
            EXPECT_EQ(outcome.lines[1], "B;2") << test.what;
        }
    }
}

TEST(AssistantResultReader, AFailedCallEndsTheReadingWithItsText)
{
    auto object = std::make_shared<PieceObject>();
    object->pieces = {"A;1\nB;", "2\n"};
    object->failAt = 1;
    const ReadOutcome outcome = ReadAll(object);
    EXPECT_EQ(outcome.last, CAssistantResultReader::Outcome::Failed);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"A;1"});
    EXPECT_STREQ(outcome.error, "result object broke");
}

TEST(CaretListToSemicolonList, ConvertsCodeLists)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"   ", ""},
        {"^C1^C2", "C1;C2;"},
        {"^C1 ^C2  ", "C1;C2;"},
        {"^C1", "C1;"},
        {"^^C2", ";C2;"},
    };
    for (const auto &[list, expected] : cases)
        EXPECT_STREQ(CaretListToSemicolonList(list), expected) << "\"" << list << "\"";
}

} // namespace
