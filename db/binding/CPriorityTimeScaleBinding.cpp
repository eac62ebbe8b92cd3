#include "db/binding/CPriorityTimeScaleBinding.h"

CPriorityTimeScaleBinding::CPriorityTimeScaleBinding()
{
    BindDouble(1, threshold, thresholdStatus);
    BindText(2, description, 30, descriptionStatus);
}
