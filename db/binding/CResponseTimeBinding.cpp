#include "db/binding/CResponseTimeBinding.h"

CResponseTimeBinding::CResponseTimeBinding()
{
    BindText(1, code, 3, codeStatus);
    BindText(2, column2, 30, column2Status);
    BindText(3, column3, 9, column3Status);
    BindDouble(4, column4, column4Status);
    BindDouble(5, column5, column5Status);
    BindDouble(6, column6, column6Status);
}
