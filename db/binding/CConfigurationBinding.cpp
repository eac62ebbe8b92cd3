#include "db/binding/CConfigurationBinding.h"

CConfigurationBinding::CConfigurationBinding()
{
    BindText(1, ccfg, 8, ccfgStatus);
    BindText(2, dsca, 50, dscaStatus);
    BindText(14, column14, 9, column14Status);
    BindText(6, column6, 6, column6Status);
    BindText(7, column7, 3, column7Status);
    BindText(9, column9, 6, column9Status);
    BindText(10, column10, 6, column10Status);
    BindText(11, column11, 3, column11Status);
    BindText(18, column18, 3, column18Status);
    BindDouble(19, column19, column19Status);
    BindDouble(20, column20, column20Status);
    BindText(27, column27, 10, column27Status);
    BindText(16, column16, 9, column16Status);
}
