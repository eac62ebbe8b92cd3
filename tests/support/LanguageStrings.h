#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CResources.h"

#include <map>
#include <utility>

// Swaps a language's strings in over the built-in ones for a scope and clears them when the
// scope ends, however it ends: a failed ASSERT that returns early leaves no translated text
// behind for the tests that run after it in the same program.
class LanguageStringsScope
{
public:
    explicit LanguageStringsScope(std::map<int, CString> strings)
    {
        CResources::Instance().SetLanguageStrings(std::move(strings));
    }
    ~LanguageStringsScope() { CResources::Instance().ClearLanguageStrings(); }
    LanguageStringsScope(const LanguageStringsScope &) = delete;
    LanguageStringsScope &operator=(const LanguageStringsScope &) = delete;
};
