#include "services/AssistantCallError.h"

CString DescribeAssistantCallError(AutomationStatus status, const std::string &serverText)
{
    std::string text = serverText;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (!text.empty())
        return CString(text);
    return CString(DescribeAutomationStatus(status));
}
