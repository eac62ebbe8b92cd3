// Compiled by the door check only (tests/door/CMakeLists.txt), never linked: a caller of the
// document that writes a planning record. With AROUND_THE_DOOR it writes through the data
// layer itself, which the compiler must refuse; without it, through the door, which must
// compile (so the refusal is the access check and not a broken build).

#include "document/CPlandoraDoc.h"

int WriteAnOrder(CPlandoraDoc &doc, const CServiceOrder &order)
{
#ifdef AROUND_THE_DOOR
    return doc.m_dataAccess.Update(order);
#else
    return doc.m_writes.WriteOrder(order) == WriteOutcome::Done ? 1 : 0;
#endif
}
