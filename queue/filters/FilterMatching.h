#pragma once

// Evaluation of a saved filter's conditions against one record of the queue.

class CFilterConditionList;
class CServiceActivity;
class CServiceOrder;

// True when the record satisfies every condition, in list order (an empty list passes
// every record). A Status condition's value is a status name, compared as its code.
bool MatchesOrderFilter(const CFilterConditionList &conditions, const CServiceOrder &order);
bool MatchesActivityFilter(const CFilterConditionList &conditions, const CServiceActivity &activity);
