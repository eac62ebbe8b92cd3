#include "db/binding/CFilterConditionBinding.h"

#include "model/CFilterCondition.h"

CFilterConditionBinding::CFilterConditionBinding()
{
    BindInt(1, seqn, seqnStatus);
    BindInt(2, cfld, cfldStatus);
    BindInt(3, oper, operStatus);
    BindText(4, valu, 30, valuStatus);
}

void CFilterCondition::FromBinding(const CFilterConditionBinding &row)
{
    seqn = row.seqn;
    cfld = row.cfld;
    oper = row.oper;
    valu = row.valu;
}
