#include "db/binding/CServiceObjectBinding.h"

CServiceObjectBinding::CServiceObjectBinding()
{
    BindText(1, ccfg, 8, ccfgStatus);
    BindText(2, crob, 50, crobStatus);
    BindInt(3, oseq, oseqStatus);
    BindText(4, dsca, 30, dscaStatus);
    BindText(11, column11, 6, column11Status);
    BindText(18, column18, 3, column18Status);
    BindText(29, column29, 25, column29Status);
    BindText(43, column43, 9, column43Status);
    BindText(22, column22, 9, column22Status);
}
