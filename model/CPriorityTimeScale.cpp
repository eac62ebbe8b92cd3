#include "model/CPriorityTimeScale.h"

#include "model/BindingValues.h"
#include "model/CPriorityTimeScaleBinding.h"

void CPriorityTimeScale::FromBinding(const CPriorityTimeScaleBinding &row)
{
    threshold = BoundDouble(row.threshold, row.thresholdStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
