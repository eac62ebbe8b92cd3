#include "platform/ui/CImageList.h"
#include "res/Resource.h"
#include "res/Resources.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

int BlackPixels(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return count;
}

TEST(BitmapsTest, ListCellImagesAreRegisteredAndDiffer)
{
    RegisterResources();
    struct Case
    {
        int id;
        bool blank;
    };
    const Case cases[] = {{IDB_LIST_BLANK, true}, {IDB_LIST_CHECK, false}, {IDB_LIST_DUE_SOON, false}, {IDB_LIST_PAUSE, false}};
    std::vector<QImage> seen;
    for (const Case &c : cases) {
        const QPixmap bitmap = CImageList::LoadBitmap(c.id);
        ASSERT_FALSE(bitmap.isNull()) << c.id;
        EXPECT_EQ(bitmap.size(), QSize(32, 15)) << c.id;
        EXPECT_EQ(BlackPixels(bitmap) == 0, c.blank) << c.id;
        for (const QImage &other : seen)
            EXPECT_NE(bitmap.toImage(), other) << c.id;
        seen.push_back(bitmap.toImage());
    }
    EXPECT_TRUE(CImageList::LoadBitmap(9999).isNull());
}

} // namespace
