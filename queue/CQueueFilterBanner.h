#pragma once

#include "platform/afx/CString.h"

class QLabel;
class QWidget;

// The line over the queue's rows that names the saved filter narrowing them, so that a
// planner never takes a filtered queue for the whole one. Hidden while every row shows.
class CQueueFilterBanner
{
public:
    void Create(QWidget *parent);
    // Names the filter; an empty name hides the line.
    void Show(const CString &filterName);
    bool IsShown() const;
    CString GetText() const;
    // Puts the line across the top of its parent; answers the height it takes (0 hidden).
    int Place(int width);

private:
    QLabel *m_label = nullptr;
};
