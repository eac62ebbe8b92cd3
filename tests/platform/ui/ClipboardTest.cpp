#include "platform/ui/CClipboard.h"
#include "platform/ui/CClipboardFormats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

TEST(ClipboardTest, PrivateFormatsRoundTripThroughTheSystemClipboard)
{
    RegisterClipboardFormats();
    const unsigned abe = BoardFormatOfViewMode(2);
    const unsigned abor = BoardFormatOfViewMode(6);
    const CClipboard::Bytes bytes{0x02, 0x00, 0xFF, 0x00, 'x', 0x80};
    ASSERT_TRUE(CClipboard::Offer(abor, bytes));
    EXPECT_TRUE(CClipboard::HasFormat(abor));
    EXPECT_FALSE(CClipboard::HasFormat(abe));
    EXPECT_EQ(CClipboard::Read(abor), bytes);
    EXPECT_EQ(CClipboard::Read(abe), std::nullopt);
    // The activity modes read either activity format, their own first.
    EXPECT_EQ(CClipboard::ReadFirst(BoardPasteFormatsOfViewMode(2)), bytes);
    const CClipboard::Fetched fetched = CClipboard::Fetch(BoardPasteFormatsOfViewMode(2), CClipboard::Wait::None);
    EXPECT_EQ(fetched.outcome, CClipboard::Outcome::Read);
    EXPECT_EQ(fetched.format, abor);
    EXPECT_EQ(fetched.bytes, bytes);
    // Only the one format is written, under the system's name of the format.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{"application/x-qt-windows-mime;value=\"LMT 2.1 ABOR\""});
    CClipboard::Empty();
    EXPECT_FALSE(CClipboard::HasFormat(abor));
    EXPECT_EQ(CClipboard::ReadFirst(BoardPasteFormatsOfViewMode(6)), std::nullopt);
    EXPECT_EQ(CClipboard::Fetch(BoardPasteFormatsOfViewMode(6), CClipboard::Wait::None).outcome,
              CClipboard::Outcome::NotOffered);
}

TEST(ClipboardTest, EachViewModeWritesItsOwnFormatAndReadsItsFamily)
{
    const char *const names[] = {"LMT 2.1 OBE", "LMT 2.1 OBC", "LMT 2.1 ABE", "LMT 2.1 ABO",
                                 "LMT 2.1 PABC", "LMT 2.1 PABO", "LMT 2.1 ABOR"};
    for (int mode = 0; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(CClipboardFormats::Instance().GetName(BoardFormatOfViewMode(mode)), CString(names[mode]));
        const std::vector<unsigned> reads = BoardPasteFormatsOfViewMode(mode);
        ASSERT_FALSE(reads.empty());
        EXPECT_EQ(reads.front(), BoardFormatOfViewMode(mode == 6 ? 2 : mode));
        EXPECT_EQ(reads.size(), mode == 2 || mode == 6 ? 2u : 1u);
    }
    EXPECT_EQ(BoardFormatOfViewMode(7), 0u);
    EXPECT_EQ(BoardFormatOfViewMode(-1), 0u);
    EXPECT_TRUE(BoardPasteFormatsOfViewMode(9).empty());
    EXPECT_FALSE(CClipboard::Offer(0, {1, 2}));
}

TEST(ClipboardTest, TheFormatsAreRegisteredInTheirTableOrder)
{
    RegisterClipboardFormats();
    unsigned previous = 0;
    for (const BoardClipboardFormat &format : kBoardClipboardFormats) {
        const unsigned id = RegisterClipboardFormat(format.name);
        EXPECT_NE(id, 0u);
        EXPECT_LE(id, 0xFFFFu);
        EXPECT_EQ(BoardFormatOfViewMode(format.viewMode), id);
        EXPECT_NE(id, previous);
        previous = id;
    }
    EXPECT_STREQ(kBoardClipboardFormats[0].name, "LMT 2.1 OBE");
    EXPECT_STREQ(kBoardClipboardFormats[6].name, "LMT 2.1 PABC");
}

// What was read from the clipboard stays true while the count stays: reads and questions do
// not move it, every change does, this program's own and those the toolkit reports of
// others (the offscreen clipboard is the process's own: another program's change is made
// here through the toolkit, which tells of it as it tells of theirs).
TEST(ClipboardTest, TheChangeCountMovesOnWithEveryChangeAndOnlyThen)
{
    RegisterClipboardFormats();
    const unsigned abe = BoardFormatOfViewMode(2);
    struct Change
    {
        const char *name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"this program's offer", [&] { CClipboard::Offer(abe, {1, 2, 3}); }},
        {"the same offer again", [&] { CClipboard::Offer(abe, {1, 2, 3}); }},
        {"this program's text", [] { CClipboard::SetText("a\tb"); }},
        {"this program's emptying", [] { CClipboard::Empty(); }},
        {"another program's copy",
         [&] {
             auto *data = new QMimeData;
             data->setData(CClipboardFormats::Instance().GetMimeType(abe), QByteArray("record"));
             QGuiApplication::clipboard()->setMimeData(data);
         }},
        {"another program's clearing", [] { QGuiApplication::clipboard()->clear(); }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        const unsigned long before = CClipboard::ChangeCount();
        EXPECT_NE(before, 0u);
        change.make();
        QCoreApplication::processEvents();
        const unsigned long after = CClipboard::ChangeCount();
        EXPECT_NE(after, before);
        CClipboard::HasFormat(abe);
        CClipboard::ReadFirst(BoardPasteFormatsOfViewMode(2));
        CClipboard::GetText();
        QCoreApplication::processEvents();
        EXPECT_EQ(CClipboard::ChangeCount(), after) << "moved by reading";
    }
}

} // namespace
