#pragma once

#include <stdexcept>
#include <string>

// The one error the Gantt control raises for a call it rejects: an index out of range, a
// date text that does not parse, a value outside its domain. The control's state is left
// as it was before the call. Callers catch it at their command and event boundaries.
class GanttCallError : public std::runtime_error
{
public:
    explicit GanttCallError(const std::string &what) : std::runtime_error(what) {}
};
