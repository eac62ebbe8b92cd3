#include "model/CConfigurationList.h"

int CConfigurationList::GetAt(int index, CConfiguration &output) const
{
    const POSITION pos = FindIndex(index);
    if (!pos)
        return 0;
    output = GetAt(pos);
    return 1;
}

int CConfigurationList::IndexOf(CConfiguration configuration)
{
    CConfiguration *element = nullptr;
    int index = 0;
    for (int more = GetFirstPointer(element); more; more = GetNextPointer(element), ++index) {
        if (element->ccfg == configuration.ccfg)
            return index;
    }
    return -1;
}
