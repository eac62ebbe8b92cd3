#include "model/CPriorityTimeScale.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CPriorityTimeScaleBinding.h"

void CPriorityTimeScale::FromBinding(const CPriorityTimeScaleBinding &row)
{
    threshold = BoundDouble(row.threshold, row.thresholdStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
