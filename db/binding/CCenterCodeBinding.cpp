#include "db/binding/CCenterCodeBinding.h"

CCenterCodeBinding::CCenterCodeBinding()
{
    BindText(1, cwoc, 6, cwocStatus);
}
