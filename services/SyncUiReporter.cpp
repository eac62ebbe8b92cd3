#include "services/SyncUiReporter.h"

#include "services/UiAsk.h"
#include "services/UiPost.h"

void SyncUiReporter::SetStatus(const CString &text)
{
    if (!m_sink)
        return;
    UiPost([sink = m_sink, text] { sink(text); });
}

int SyncUiReporter::ShowId(int stringId, int kind, unsigned buttons)
{
    return UiAskId(stringId, kind, buttons);
}

int SyncUiReporter::ShowText(const CString &text, int kind, unsigned buttons)
{
    return UiAsk(text, kind, buttons);
}
