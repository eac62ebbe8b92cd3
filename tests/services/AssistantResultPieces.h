#pragma once

// The assistant's answer read through the reader from a result object in this process.

#include "platform/afx/CString.h"
#include "platform/com/AutomationObject.h"
#include "services/AssistantCallError.h"
#include "services/CAssistantResultReader.h"
#include "services/IAssistantResult.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A result object in this process that hands out scripted pieces, then
// empty ones (or the same piece for ever, or a failure).
class PieceObject : public AutomationObject
{
public:
    std::vector<std::string> pieces;
    bool endless = false;
    bool notText = false; // answers a number
    int failAt = -1;
    int calls = 0;

    AutomationReply Invoke(const AutomationCall &call, std::chrono::milliseconds) override
    {
        EXPECT_EQ(call.dispId, AssistantSlot(AssistantInterface::Result, IAssistantResult::GetTextSlot));
        EXPECT_EQ(call.arguments.at(0).AsInt(), 800);
        const int index = calls++;
        if (index == failAt)
            return AutomationReply::Failure(AutomationStatus::Exception, "result object broke\r\n");
        if (notText)
            return AutomationReply::Success(AutomationValue::FromInt(7));
        if (endless)
            return AutomationReply::Success(AutomationValue::FromText(pieces.at(0)));
        if (index < static_cast<int>(pieces.size()))
            return AutomationReply::Success(AutomationValue::FromText(pieces[static_cast<std::size_t>(index)]));
        return AutomationReply::Success(AutomationValue::FromText(""));
    }
};

struct ReadOutcome
{
    std::vector<std::string> lines;
    CAssistantResultReader::Outcome last;
    CString error;
    int calls = 0;
};

inline ReadOutcome ReadAll(std::shared_ptr<PieceObject> object)
{
    CAssistantResultReader reader;
    reader.SetResultObject(std::make_shared<IAssistantResult>(object, std::chrono::milliseconds(1000)));
    ReadOutcome outcome;
    CString line;
    while ((outcome.last = reader.GetNextLine(line)) == CAssistantResultReader::Outcome::Line)
        outcome.lines.push_back(line.Str());
    // Asking again after the end changes nothing.
    EXPECT_EQ(reader.GetNextLine(line), outcome.last);
    outcome.error = reader.GetErrorText();
    outcome.calls = object->calls;
    return outcome;
}
