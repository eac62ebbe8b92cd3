#pragma once

#include <QRect>
#include <QSize>

class QFont;

// A rectangle in dialog units (see DialogUnits).
struct CDlgRect
{
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;

    bool IsEmpty() const { return cx <= 0 || cy <= 0; }
};

// A size in dialog units (see DialogUnits).
struct CDlgSize
{
    int cx = 0;
    int cy = 0;

    bool IsValid() const { return cx > 0 && cy > 0; }
};

// Dialog units of a font: a horizontal unit is a quarter of the font's average character
// width, a vertical unit an eighth of its height. Geometry given in these units grows and
// shrinks with the font, so a text that fits under one font, language or screen scale
// fits under another. The average width is that of the Latin letters, rounded to the
// nearest pixel.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont &font);
    DialogUnits(int baseWidth, int baseHeight);

    int BaseWidth() const { return m_baseWidth; }
    int BaseHeight() const { return m_baseHeight; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(const CDlgRect &rect) const;
    QSize ToPixels(const CDlgSize &size) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};
