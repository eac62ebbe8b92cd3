#include "BoardBenchFrame.h"

#include "ChartDemoLoad.h"

#include <stdexcept>

BoardBench::BoardBench(const std::string &dataSource, int viewMode, int width, int height)
{
    OpenDemoDocument(doc, dataSource, "DEMO");
    frame.viewMode = viewMode;
    view.SetBoardFrame(&frame);
    if (!view.Create(nullptr, 0, QRect(0, 0, width, height)))
        throw std::runtime_error("cannot create the board view");
    view.SetDocument(&doc);
    view.OnInitialUpdate();
    view.GetWidget()->resize(width, height);
    ToolFrameState state;
    LoadChartForMode(view.m_chart, doc, state, viewMode);
    loadedAtStart = doc.m_loadedIntervals;
}

BoardBench::~BoardBench()
{
    view.SetDocument(nullptr);
}
