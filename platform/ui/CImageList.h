#pragma once

#include <QPixmap>
#include <QSize>

#include <functional>
#include <vector>

// A list of equally sized images addressed by index, as list controls and drag images use
// them. Images are kept as pixmaps; an added image of another size is scaled to the list's.
class CImageList
{
public:
    CImageList() = default;
    explicit CImageList(const QSize &size) : m_size(size) {}

    bool Create(int width, int height);
    QSize GetImageSize() const { return m_size; }

    // Answers the index of the new image.
    int Add(const QPixmap &image);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // Keeps the first count images (a larger count changes nothing).
    void SetImageCount(int count);
    void RemoveAll() { m_images.clear(); }
    // The image at index, a null pixmap for an index outside the list.
    QPixmap GetImage(int index) const;

    // Bitmap resources: registered by the resource module at start-up, made on demand.
    using BitmapFactory = std::function<QPixmap()>;
    static void RegisterBitmap(int id, BitmapFactory factory);
    // The bitmap of id, a null pixmap when none is registered.
    static QPixmap LoadBitmap(int id);

private:
    QSize m_size;
    std::vector<QPixmap> m_images;
};
