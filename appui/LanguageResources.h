#pragma once

#include "platform/afx/CString.h"

#include <string>

// Choice of the language resources from the process locale. A language's resources are
// a Qt resource bundle (data only) in the folder "lang" under the current directory,
// named "res" "LMT" code ".rcc" (e.g. resLMT30.rcc); it holds "strings.json", an object
// of string id to text. The help file of a language is "hlp" "LMT" code ".chm" there.

// The locale identifier of a locale name such as "de_DE.UTF-8", "fr_CA" or "C"
// ("C", "POSIX" and English give 1033; an unknown language gives 0).
int LocaleIdFromName(const std::string &localeName);
// The process locale's name for messages: LC_ALL, else LC_MESSAGES, else LANG; "C" when
// none is set.
std::string CurrentLocaleName();
// The locale identifier of the process locale.
int GetThreadLocaleId();

// The two-character language code of a locale identifier; "20" for every identifier the
// table does not name.
CString GetLanguageCode(int localeId);

// current directory, separator, folder, separator, file name; only folder, separator,
// file name when the current directory cannot be read.
CString GetLangFolderPath(const CString &fileName, const CString &folderName);
// The path of the language file of prefix and extension in the folder "lang" when that
// file exists, otherwise empty text.
CString GetLanguageFilePath(const CString &prefix, const CString &extension);
CString GetResourceDllPath();
// The language's help file; when it does not exist, "hlpPD22.chm" in the folder "lang",
// whether that exists or not.
CString GetHelpFilePath();

// Loads the language's resource bundle when there is one: each of its strings replaces
// the built-in one of the same id, but only when both have the same printf conversions.
// The bundle is checked whole before Qt reads it (header, every offset and size inside
// the file, at most 8 MiB before and after decompression); a bundle that fails is refused
// with one log line. Without a bundle, or when it is refused, the built-in resources stay.
// Answers true when a bundle was loaded.
bool LoadLanguageResources();

// True when both texts have the same printf conversions in the same order ("%%" is
// text, not a conversion).
bool SamePrintfConversions(const CString &a, const CString &b);
