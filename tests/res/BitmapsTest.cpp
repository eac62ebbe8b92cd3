#include "platform/ui/CImageList.h"
#include "res/Resource.h"
#include "res/Resources.h"
#include "res/ToolBarPictures.h"

#include "platform/ui/CMenuTemplate.h"
#include "platform/ui/CResources.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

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

// The share of the face's pixels taken by its most frequent opaque colour: a letter on a
// coloured tile is nearly all tile.
double DominantColourShare(const QImage &face)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qAlpha(face.pixel(x, y)) > 200)
                ++counts[face.pixel(x, y)];
    int most = 0;
    for (const auto &[colour, count] : counts)
        most = std::max(most, count);
    return double(most) / (face.width() * face.height());
}

std::vector<int> ToolBarButtons()
{
    RegisterResources();
    const CToolBarTemplate *toolBar = CResources::Instance().FindToolBar(IDR_MAINFRAME);
    std::vector<int> buttons;
    if (toolBar)
        for (int id : toolBar->buttons)
            if (id != 0)
                buttons.push_back(id);
    return buttons;
}

// Each face, themed or drawn, is a picture of its own: never empty, never one colour
// with a glyph on it, never the same as another button's.
void ExpectDistinctPictures(const std::vector<std::pair<int, QImage>> &faces)
{
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const auto &[id, face] = faces[i];
        ASSERT_FALSE(face.isNull()) << id;
        EXPECT_LT(DominantColourShare(face), 0.75) << id;
        int opaque = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                opaque += qAlpha(face.pixel(x, y)) > 100 ? 1 : 0;
        EXPECT_GT(opaque, 20) << id;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(face, faces[j].second) << id << " looks like " << faces[j].first;
    }
}

TEST(BitmapsTest, EveryToolBarButtonHasAPictureOfItsOwnFromTheThemeOrDrawn)
{
    const std::vector<int> buttons = ToolBarButtons();
    ASSERT_EQ(buttons.size(), 28u);
    std::vector<std::pair<int, QImage>> drawn;
    std::vector<std::pair<int, QImage>> shown;
    for (int id : buttons) {
        drawn.emplace_back(id, LoadToolBarButton(id).toImage());
        const QIcon icon = LoadToolBarIcon(id);
        ASSERT_FALSE(icon.isNull()) << id;
        shown.emplace_back(id, icon.pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32));
        EXPECT_FALSE(ToolBarThemeIconName(id).isEmpty()) << id;
    }
    {
        SCOPED_TRACE("drawn");
        ExpectDistinctPictures(drawn);
    }
    {
        SCOPED_TRACE("shown");
        ExpectDistinctPictures(shown);
    }
    EXPECT_TRUE(LoadToolBarIcon(9999).isNull());
}

// With the desktop's theme and the fallback both unknown, the drawn faces stand in.
TEST(BitmapsTest, WithoutAnIconThemeTheDrawnPicturesStandIn)
{
    const QString theme = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    LoadToolBarIcon(ID_EDIT_CUT); // the fallback theme is chosen at first use
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    for (int id : ToolBarButtons()) {
        const QImage face = LoadToolBarIcon(id).pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(face, LoadToolBarButton(id).toImage().convertToFormat(QImage::Format_ARGB32)) << id;
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
}

} // namespace
