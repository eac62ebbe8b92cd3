#include "platform/ui/CImageList.h"

#include <map>
#include <mutex>

namespace {

std::mutex g_bitmapMutex;

std::map<int, CImageList::BitmapFactory> &Bitmaps()
{
    static std::map<int, CImageList::BitmapFactory> bitmaps;
    return bitmaps;
}

} // namespace

bool CImageList::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    m_size = QSize(width, height);
    m_images.clear();
    return true;
}

int CImageList::Add(const QPixmap &image)
{
    if (m_size.isValid() && !image.isNull() && image.size() != m_size)
        m_images.push_back(image.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        m_images.push_back(image);
    return GetImageCount() - 1;
}

void CImageList::SetImageCount(int count)
{
    if (count >= 0 && count < GetImageCount())
        m_images.resize(static_cast<std::size_t>(count));
}

QPixmap CImageList::GetImage(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return QPixmap();
    return m_images[static_cast<std::size_t>(index)];
}

void CImageList::RegisterBitmap(int id, BitmapFactory factory)
{
    std::lock_guard lock(g_bitmapMutex);
    Bitmaps()[id] = std::move(factory);
}

QPixmap CImageList::LoadBitmap(int id)
{
    BitmapFactory factory;
    {
        std::lock_guard lock(g_bitmapMutex);
        const auto it = Bitmaps().find(id);
        if (it == Bitmaps().end())
            return QPixmap();
        factory = it->second;
    }
    return factory ? factory() : QPixmap();
}
