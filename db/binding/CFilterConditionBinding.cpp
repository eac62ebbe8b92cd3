#include "db/binding/CFilterConditionBinding.h"

CFilterConditionBinding::CFilterConditionBinding()
{
    BindInt(1, seqn, seqnStatus);
    BindInt(2, cfld, cfldStatus);
    BindInt(3, oper, operStatus);
    BindText(4, valu, 30, valuStatus);
}
