#include "db/binding/CFilterBinding.h"

CFilterBinding::CFilterBinding()
{
    BindInt(1, cflt, cfltStatus);
    BindText(2, fltr, 30, fltrStatus);
}
