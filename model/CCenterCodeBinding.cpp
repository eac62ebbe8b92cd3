#include "model/CCenterCodeBinding.h"

CCenterCodeBinding::CCenterCodeBinding()
{
    BindText(1, cwoc, 6, cwocStatus);
}
