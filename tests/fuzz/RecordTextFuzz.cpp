// The record texts of the ERP functions: every record parser reads any text without
// reading outside it, and the field reader hands out each field exactly once.

#include "FuzzInput.h"

#include "model/CAssignmentLine.h"
#include "model/CAvailabilityLine.h"
#include "model/CRecordText.h"
#include "model/CServiceActivity.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choice = input.TakeByte();
    const CString text(input.TakeRest());

    switch (choice % 8) {
    case 0: CServiceOrder().FromString(text); break;
    case 1: CServiceActivity().FromString(text); break;
    case 2: CServiceActivity().ParseTimes(text); break;
    case 3: CServiceActivity().ParseAssignmentLine(text); break;
    case 4: CAssignmentLine().FromString(text); break;
    case 5: CAvailabilityLine().FromString(text); break;
    case 6: CSpcPlan().FromString(text); break;
    default: {
        const auto separators = choice & 0x80 ? CRecordText::Separators::FieldOnly
                                              : CRecordText::Separators::FieldAndAlternate;
        CRecordText record(text, separators);
        std::size_t fields = 0;
        while (!record.AtEnd()) {
            switch (fields % 6) {
            case 0: record.NextText(); break;
            case 1: record.NextInt(); break;
            case 2: record.NextDouble(); break;
            case 3: record.NextFlag(); break;
            case 4: record.NextDate(); break;
            default: record.SkipField(); break;
            }
            // Every field ends at a separator or the end, so there are never more
            // fields than bytes plus one.
            if (++fields > static_cast<std::size_t>(text.GetLength()) + 1)
                FuzzFailure("the record reader hands out more fields than the text holds");
        }
        if (!record.NextText().IsEmpty())
            FuzzFailure("a field past the end is not empty");
        break;
    }
    }
    return 0;
}
