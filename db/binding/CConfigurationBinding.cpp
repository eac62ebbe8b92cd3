#include "db/binding/CConfigurationBinding.h"

#include "db/binding/BindingValues.h"
#include "model/CConfiguration.h"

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

void CConfiguration::FromBinding(const CConfigurationBinding &row)
{
    ccfg = BoundText(row.ccfg, row.ccfgStatus);
    dsca = BoundText(row.dsca, row.dscaStatus);
    column14 = BoundText(row.column14, row.column14Status);
    column6 = BoundText(row.column6, row.column6Status);
    column7 = BoundText(row.column7, row.column7Status);
    column9 = BoundText(row.column9, row.column9Status);
    column10 = BoundText(row.column10, row.column10Status);
    column11 = BoundText(row.column11, row.column11Status);
    column18 = BoundText(row.column18, row.column18Status);
    column19 = BoundDouble(row.column19, row.column19Status);
    column20 = BoundDouble(row.column20, row.column20Status);
    column27 = BoundText(row.column27, row.column27Status);
    column16 = BoundText(row.column16, row.column16Status);
}
