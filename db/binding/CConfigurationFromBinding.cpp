#include "model/CConfiguration.h"

#include "db/binding/BindingValues.h"
#include "db/binding/CConfigurationBinding.h"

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
