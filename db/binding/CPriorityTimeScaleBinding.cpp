#include "db/binding/CPriorityTimeScaleBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CPriorityTimeScale.h"

CPriorityTimeScaleBinding::CPriorityTimeScaleBinding()
{
    BindDouble(1, threshold, thresholdStatus);
    BindText(2, description, 30, descriptionStatus);
}

void CPriorityTimeScale::FromBinding(const CPriorityTimeScaleBinding &row)
{
    threshold = BoundDouble(row.threshold, row.thresholdStatus);
    description = BoundText(row.description, row.descriptionStatus);
}
