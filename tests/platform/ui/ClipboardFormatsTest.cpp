#include "platform/ui/CClipboardFormats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace {

TEST(ClipboardFormatsTest, NamesGetOneIdEach)
{
    const unsigned obe = RegisterClipboardFormat("LMT 2.1 OBE");
    const unsigned abe = RegisterClipboardFormat("LMT 2.1 ABE");
    EXPECT_GE(obe, CClipboardFormats::kFirstId);
    EXPECT_NE(obe, abe);
    EXPECT_EQ(RegisterClipboardFormat("LMT 2.1 OBE"), obe);
    EXPECT_NE(RegisterClipboardFormat("lmt 2.1 obe"), obe); // names are exact
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
    EXPECT_EQ(CClipboardFormats::Instance().GetName(abe), CString("LMT 2.1 ABE"));
    EXPECT_EQ(CClipboardFormats::Instance().GetName(5), CString());
    EXPECT_EQ(CClipboardFormats::Instance().GetMimeType(obe), QString("application/x-qt-windows-mime;value=\"LMT 2.1 OBE\""));
    EXPECT_TRUE(CClipboardFormats::Instance().GetMimeType(7).isEmpty());
    EXPECT_EQ(CClipboardFormats::MimeTypeOf("a\"b\\c\x01\xC3\xA9"),
              QString::fromUtf8("application/x-qt-windows-mime;value=\"a%22b%5Cc%01\xC3\xA9\""));
}

TEST(ClipboardFormatsTest, ThreadsRegisteringTheSameNamesAgree)
{
    std::vector<std::thread> threads;
    std::vector<std::vector<unsigned>> ids(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &ids] {
            for (int i = 0; i < 50; ++i)
                ids[t].push_back(RegisterClipboardFormat(CString("threaded ") + CString(std::to_string(i))));
        });
    }
    for (auto &thread : threads)
        thread.join();
    for (int t = 1; t < 4; ++t)
        EXPECT_EQ(ids[t], ids[0]);
    EXPECT_EQ(std::set<unsigned>(ids[0].begin(), ids[0].end()).size(), 50u);
}

TEST(ClipboardFormatsTest, AvailabilityFollowsTheClipboard)
{
    const unsigned pabc = RegisterClipboardFormat("LMT 2.1 PABC");
    const unsigned pabo = RegisterClipboardFormat("LMT 2.1 PABO");
    auto *data = new QMimeData;
    data->setData(CClipboardFormats::Instance().GetMimeType(pabc), QByteArray("record"));
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_TRUE(IsClipboardFormatAvailable(pabc));
    EXPECT_FALSE(IsClipboardFormatAvailable(pabo));
    EXPECT_FALSE(IsClipboardFormatAvailable(0));
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(IsClipboardFormatAvailable(pabc));
}

} // namespace
