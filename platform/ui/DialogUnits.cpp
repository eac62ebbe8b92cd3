#include "platform/ui/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace {

// Scales units by base / divisor, rounding half away from zero.
int Scale(int units, int base, int divisor)
{
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

} // namespace

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = metrics.horizontalAdvance(letters);
    m_baseWidth = std::max(1, (width / 26 + 1) / 2);
    m_baseHeight = std::max(1, metrics.height());
}

DialogUnits::DialogUnits(int baseWidth, int baseHeight)
    : m_baseWidth(std::max(1, baseWidth)), m_baseHeight(std::max(1, baseHeight))
{
}

int DialogUnits::ToPixelsX(int units) const
{
    return Scale(units, m_baseWidth, 4);
}

int DialogUnits::ToPixelsY(int units) const
{
    return Scale(units, m_baseHeight, 8);
}

QRect DialogUnits::ToPixels(const CDlgRect &rect) const
{
    return QRect(ToPixelsX(rect.x), ToPixelsY(rect.y), ToPixelsX(rect.cx), ToPixelsY(rect.cy));
}

QSize DialogUnits::ToPixels(const CDlgSize &size) const
{
    return QSize(ToPixelsX(size.cx), ToPixelsY(size.cy));
}
