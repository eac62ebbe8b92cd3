// The UI script: any text parses into steps or is refused naming its line, and a parsed
// time-out always fits the driver's milliseconds.

#include "FuzzInput.h"

#include "platform/ui/CUiScript.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::string text = input.TakeRest();
    CString error;
    const auto script = CUiScript::Parse(text, error);
    if (!script) {
        if (error.Str().rfind("line ", 0) != 0)
            FuzzFailure("a refused script does not name its line");
        return 0;
    }
    int previousLine = 0;
    for (const CUiScript::Step &step : script->Steps()) {
        if (step.line <= previousLine)
            FuzzFailure("the steps are not in the order of their lines");
        previousLine = step.line;
        if (step.kind == CUiScript::Kind::Timeout && (step.number <= 0 || step.number > CUiScript::MaxTimeoutSeconds))
            FuzzFailure("a time-out whose milliseconds do not fit is taken");
        if (step.kind == CUiScript::Kind::WaitTime && step.number < 0)
            FuzzFailure("a negative wait is taken");
        step.Describe();
    }
    return 0;
}
