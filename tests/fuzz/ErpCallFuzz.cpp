// The ERP call texts and answers: a call built from any text either is refused or reads
// back to the same arguments, and any answer splits into tokens without failure.

#include "FuzzInput.h"

#include "erp/CErpArgumentList.h"
#include "erp/CErpCallText.h"

#include <string>

namespace {

void CheckBuiltCall(FuzzInput &input)
{
    const CString text(input.TakeText());
    long whole = 0;
    for (int i = 0; i < 4; ++i)
        whole = (whole << 8) | input.TakeByte();
    whole -= 0x7fffffffL;
    const CString output(input.TakeText());

    CString call;
    CString error;
    const bool built = CErpCallText::Build("lib.Some.Call(%d,\"%s\", %d,\"%s\")",
                                           {CErpCallArgument::Whole(whole), CErpCallArgument::Text(text),
                                            CErpCallArgument::WholeOutput(7), CErpCallArgument::Text(output)},
                                           call, error);
    const bool carriable = CErpCallText::IsCarriableText(text) && CErpCallText::IsCarriableText(output);
    if (built != carriable)
        FuzzFailure("a call is refused although its texts can be carried, or the other way round");
    if (!built)
        return;

    CErpArgumentList answer(call);
    if (answer.GetParseResult() != 0 || answer.GetTokenCount() != 5)
        FuzzFailure("a built call does not split into its arguments");
    // Blanks outside quotes are dropped by the reader; inside quotes every byte counts.
    if (*answer.GetArgument(1) != text || *answer.GetArgument(3) != output)
        FuzzFailure("a text argument does not read back as it was written");
    if (*answer.GetArgument(0) != CString(std::to_string(whole)))
        FuzzFailure("a whole-number argument does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    if (input.TakeByte() & 1) {
        CheckBuiltCall(input);
        return 0;
    }
    const CString answer(input.TakeRest());
    CErpArgumentList tokens(answer);
    for (int i = -1; i <= tokens.GetTokenCount(); ++i)
        tokens.GetToken(i);
    const bool hasQuote = answer.Str().find('"') != std::string::npos;
    if (!hasQuote && tokens.GetParseResult() != 0)
        FuzzFailure("an answer without quotes reports a quoting error");
    CErpCallText::FormatDecimal(static_cast<double>(answer.GetLength()) / 7.0);
    return 0;
}
