#include "board/CClipboardRecord.h"
#include "model/ViewMode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Bytes = CClipboardRecord::Bytes;

CClipboardRecord FullRecord()
{
    CClipboardRecord record;
    record.m_viewMode = ViewMode::PlannedActivitiesByObject;
    record.m_source = 1;
    record.m_orno = "SO1000042";
    record.m_acln = 30;
    record.m_osta = 15;
    record.m_asta = -7;
    record.m_rowEngineer = "E1";
    record.m_emno = "E2";
    record.m_start = 45427.5;
    record.m_finish = 45427.75;
    record.m_cut = 1;
    record.m_ccfg = "CFG1";
    record.m_crob = "Pumpe \xC3\xB6l";
    record.m_oseq = 3;
    record.m_crac = "INSP";
    record.m_aseq = 12;
    record.m_stat = 10;
    record.m_asln = 2;
    return record;
}

// The bytes of a record with every text empty and every number 0 but the view mode.
Bytes EmptyBlock(unsigned char storedMode = 0)
{
    Bytes block = CClipboardRecord().Serialize();
    block[0] = storedMode; // the stored mode leads the block, two bytes, low byte first
    return block;
}

TEST(ClipboardRecordTest, AFullRecordRoundTripsInTheFieldOrderOfTheClipboard)
{
    const CClipboardRecord record = FullRecord();
    const Bytes block = record.Serialize();
    // View mode and source as 16 bits, then the order number with its one length byte.
    ASSERT_GE(block.size(), 14u);
    EXPECT_EQ(block[0], 5);
    EXPECT_EQ(block[1], 0);
    EXPECT_EQ(block[2], 1);
    EXPECT_EQ(block[3], 0);
    EXPECT_EQ(block[4], 9);
    EXPECT_EQ(std::string(block.begin() + 5, block.begin() + 14), "SO1000042");
    // Activity line 30 little-endian, then order status 15 and activity status -7.
    EXPECT_EQ((Bytes(block.begin() + 14, block.begin() + 26)),
              (Bytes{30, 0, 0, 0, 15, 0, 0, 0, 0xF9, 0xFF, 0xFF, 0xFF}));
    // The start as the double's little-endian bytes after the two engineers.
    double start = 0;
    Bytes startBytes(block.begin() + 32, block.begin() + 40);
    std::memcpy(&start, startBytes.data(), 8);
    EXPECT_EQ(start, 45427.5);
    const auto loaded = CClipboardRecord::Load(block);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, record);
}

TEST(ClipboardRecordTest, AnAllEmptyRecordStillCarriesEveryField)
{
    const Bytes block = EmptyBlock(3);
    // 3 x 16 bits, 7 x 32 bits, 2 doubles and six empty texts of one byte each.
    EXPECT_EQ(block.size(), 3u * 2 + 7u * 4 + 2u * 8 + 6u);
    const auto loaded = CClipboardRecord::Load(block);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->m_viewMode, ViewMode::ActivitiesByObject);
    CClipboardRecord expected;
    expected.m_viewMode = ViewMode::ActivitiesByObject;
    EXPECT_EQ(*loaded, expected);
}

struct TextLengthCase
{
    std::size_t length;
    std::size_t lengthBytes;
};

class ClipboardRecordTextLength : public ::testing::TestWithParam<TextLengthCase>
{
};

TEST_P(ClipboardRecordTextLength, TakesTheLengthFormOfItsSizeAndRoundTrips)
{
    CClipboardRecord record;
    record.m_crob = CString(std::string(GetParam().length, 'x'));
    const Bytes block = record.Serialize();
    EXPECT_EQ(block.size(), EmptyBlock().size() - 1 + GetParam().lengthBytes + GetParam().length);
    const auto loaded = CClipboardRecord::Load(block);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->m_crob, record.m_crob);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ClipboardRecordTextLength,
                         ::testing::Values(TextLengthCase{254, 1}, TextLengthCase{255, 3}, TextLengthCase{65533, 3},
                                           TextLengthCase{65534, 7}));

// A block of the empty record with the order number's length replaced by other bytes.
Bytes WithOrderLength(const Bytes &lengthBytes, const std::string &text)
{
    Bytes block = EmptyBlock();
    block.erase(block.begin() + 4);
    block.insert(block.begin() + 4, lengthBytes.begin(), lengthBytes.end());
    block.insert(block.begin() + 4 + static_cast<long>(lengthBytes.size()), text.begin(), text.end());
    return block;
}

struct MalformedCase
{
    const char *name;
    Bytes block;
};

class ClipboardRecordMalformed : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(ClipboardRecordMalformed, IsNoRecord)
{
    EXPECT_FALSE(CClipboardRecord::Load(GetParam().block).has_value());
}

std::vector<MalformedCase> MalformedCases()
{
    const Bytes whole = EmptyBlock();
    Bytes truncated(whole.begin(), whole.end() - 1);
    Bytes trailing = whole;
    trailing.push_back(0);
    Bytes mode9 = EmptyBlock(9);
    Bytes source2 = whole;
    source2[2] = 2;
    CClipboardRecord cut2;
    cut2.m_cut = 2;
    return {
        {"Empty", {}},
        {"Truncated", truncated},
        {"OneByteLeftOver", trailing},
        {"DeclaredLengthBeyondTheBlock", WithOrderLength({200}, "SO1")},
        {"SixteenBitLengthBeyondTheBlock", WithOrderLength({0xFF, 0x00, 0x01}, "SO1")},
        {"ThirtyTwoBitLengthFarBeyondTheBlock", WithOrderLength({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}, "SO1")},
        {"WideTextMarker", WithOrderLength({0xFF, 0xFE, 0xFF}, "")},
        {"InvalidUtf8", WithOrderLength({3}, "S\xC3(")},
        {"ViewMode9", mode9},
        {"Source2", source2},
        {"Cut2", cut2.Serialize()},
    };
}

INSTANTIATE_TEST_SUITE_P(Blocks, ClipboardRecordMalformed, ::testing::ValuesIn(MalformedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ClipboardRecordTest, KeysThatCannotNameAStoredRowAreRefused)
{
    EXPECT_TRUE(FullRecord().HasValidKeys());
    EXPECT_TRUE(CClipboardRecord().HasValidKeys());
    const auto with = [](auto change) {
        CClipboardRecord record = FullRecord();
        change(record);
        return record.HasValidKeys();
    };
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_orno = "SO1'--"; }));
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_orno = "SO1\"2"; }));
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_orno = "SO10000421"; }));
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_rowEngineer = "E\n1"; }));
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_emno = "E123456"; }));
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_ccfg = "CFG123456"; }));
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_crac = "A\x01"; }));
    EXPECT_FALSE(with([](CClipboardRecord &r) { r.m_crob = CString(std::string(51, 'o')); }));
    EXPECT_TRUE(with([](CClipboardRecord &r) { r.m_crob = CString(std::string(50, 'o')); }));
}

} // namespace
