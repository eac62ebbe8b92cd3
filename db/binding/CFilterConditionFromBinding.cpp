#include "model/CFilterCondition.h"

#include "db/binding/CFilterConditionBinding.h"

void CFilterCondition::FromBinding(const CFilterConditionBinding &row)
{
    seqn = row.seqn;
    cfld = row.cfld;
    oper = row.oper;
    valu = row.valu;
}
