#pragma once

// The short scripted tour a walk takes before its random part: every kind of action the
// demo data allows, steered to a target that offers it and answered Yes, so that a short
// walk meets every kind at least once; and the floor a walk of CI holds its report to: each
// of those kinds ended done at least once.

#include "WalkActions.h"
#include "WalkReport.h"

#include <string>
#include <vector>

class WalkBoard;

struct TourStep
{
    // The action the step sends (once per attempt).
    WalkAction action;
    // The kind (and item kind, "" for any) the step wants done; the step is sent again,
    // up to attempts times, until an attempt of that kind ended done. An empty kind takes
    // any outcome.
    std::string kind;
    std::string item;
    int attempts = 1;
};

namespace WalkTour {

// The tour under the ERP's planning method (10: appointments of orders, 5: of activities).
std::vector<TourStep> Steps(int planningMethod);

// The kinds a walk of CI ends done at least once.
struct FloorKind
{
    std::string kind;
    std::string item;   // "" for any item kind
    std::string orKind = {}; // another kind whose done actions of the item count too ("" none)
};
std::vector<FloorKind> Floor();

// The floor's kinds that never ended done, each with its outcome counts ("" when none).
std::string Missed(const WalkReport &report, const std::vector<FloorKind> &floor);

} // namespace WalkTour
