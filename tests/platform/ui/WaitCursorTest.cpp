#include "platform/ui/CWaitCursor.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

#include <thread>

namespace {

Qt::CursorShape OverrideShape()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

TEST(WaitCursorTest, WaitCursorLastsAsLongAsTheObjectsAndCanBeRestored)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        CWaitCursor outer;
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        {
            CWaitCursor inner;
            EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor) << "the outer one still holds it";

        // Something shown meanwhile (a message box) changed the cursor.
        QApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
        outer.Restore();
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, OffTheUserInterfaceThreadNothingChanges)
{
    std::thread worker([] { CWaitCursor wait; });
    worker.join();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
