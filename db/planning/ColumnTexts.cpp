#include "db/planning/ColumnTexts.h"

#include "db/core/TextLimits.h"

namespace ColumnTexts {

void Fit(CString &text, const char *column, int limit, const Report &report)
{
    const int characters = TextLimits::CharacterCount(text);
    if (characters <= limit)
        return;
    text = TextLimits::CutToCharacters(text, limit);
    report(CString::Formatted("%s cut from %d to %d characters", column, characters, limit));
}

} // namespace ColumnTexts
