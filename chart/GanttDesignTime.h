#pragma once

class GanttControl;

// Gives a new control the planning form's design-time state: fonts, date and duration
// formats, row-list and bar-list columns with their bindings, predefined styles and the
// default timescale.
void ApplyGanttDesignTime(GanttControl &control);
