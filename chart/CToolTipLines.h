#pragma once

#include "platform/afx/CString.h"

#include <vector>

// What a bar's tooltip shows: its lines and the two colours (0x00BBGGRR). The view fills
// it from the bar's item; the tooltip window paints the first m_lineCount lines.
struct CToolTipLines
{
    int m_lineCount = 0;
    std::vector<CString> m_lines;
    long m_textColor = 0x000000;
    long m_backColor = 0xE1FFFF;
};
