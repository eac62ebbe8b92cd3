#pragma once

// String ids of the assistant's messages.
inline constexpr int IDS_ZEF_CALL_FAILED = 59571;     // "Zef Service Scheduling Assistant: " + the error's text
inline constexpr int IDS_ZEF_WIZARD_PROGRAM = 59574;  // "ZEFWizard.exe"
inline constexpr int IDS_ZEF_CANNOT_CONNECT = 59576;  // engine not reachable
inline constexpr int IDS_ZEF_OUT_OF_MEMORY = 59577;   // wizard result 12
inline constexpr int IDS_ZEF_NOT_INSTALLED = 59578;   // wizard missing or result 2
inline constexpr int IDS_ZEF_WIZARD_ERROR = 59579;    // wizard result 7 or 22, or a wizard that crashed
