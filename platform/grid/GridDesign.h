#pragma once

// The design-time state of a grid: what a dialog template stores with the control and
// the operations cannot change afterwards (the column count and the fixed header row
// and column). Rows may be changed at run time.
struct GridDesign
{
    int rows = 2;
    int cols = 2;
    int fixedRows = 1; // 0 or 1: row 0 drawn as the column headers
    int fixedCols = 1; // 0 or 1: column 0 drawn as the row headers
};

// Sizes cross in twips (1440 to the inch). The dialogs lay editors over cells with a fixed
// 96 pixels to the inch, so the grid draws with the same rule.
inline constexpr long kDefaultRowHeightTwips = 240;
inline constexpr long kDefaultColWidthTwips = 960;

inline int TwipsToPixels(long twips)
{
    return static_cast<int>(twips * 96 / 1440);
}
