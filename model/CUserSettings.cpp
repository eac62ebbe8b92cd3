#include "model/CUserSettings.h"

CUserSettings::CUserSettings()
    : acpo("000102030405060708091011121314151617181920212223242526272829303132333435363738")
    , orpo("0001020304050607080910111213141516171819202122232425262728293031323334353637")
    , dsuo("1")
    , dsua("1")
    , obdc("1")
    , abdc("1")
    , tobe("00")
    , tobc("00")
    , tabe("00")
    , tabo("00")
    , tpbc("00")
    , tpbo("00")
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    pbst.SetDate(now.GetYear(), now.GetMonth(), now.GetDay());
    pbet = pbst;
    tost.SetTime(now.GetHour(), now.GetMinute(), now.GetSecond());
    toet = tost;
    cvst = COleDateTime::GetCurrentTime();
}

bool CUserSettings::IsSameCode(const CUserSettings &other) const
{
    return seco == other.seco;
}
