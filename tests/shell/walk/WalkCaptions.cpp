#include "WalkCaptions.h"

#include "WalkBoard.h"

#include "platform/gantt/GanttControl.h"
#include "tests/shell/erp/TimescaleCaptions.h"

#include <gtest/gtest.h>

namespace WalkCaptions {

void Check(WalkBoard &board, const std::string &after)
{
    board.Settle();
    auto *control = dynamic_cast<GanttControl *>(board.Driver().Chart());
    if (!control || !control->isVisible())
        return;
    const std::string wrong = TimescaleCaptions::Check(*control);
    if (wrong.empty())
        return;
    board.Note("the timescale's captions after " + after + " are wrong");
    ADD_FAILURE() << "The chart's timescale after " << after
                  << " shows captions that do not name the times their columns begin at: " << wrong;
}

} // namespace WalkCaptions
