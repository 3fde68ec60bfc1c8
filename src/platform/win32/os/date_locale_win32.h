// The date names and formats of a Windows locale.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/date_locale.h"

namespace wrenly::platform::win32 {

// The names, formats, separators of a locale (a name such as L"ja-JP"; nullptr for the user's),
// converted to code page 932, with the eras of the Japanese calendar when the locale's language
// is Japanese. The locale's pictures ("yyyy/MM/dd", "h:mm:ss tt") are rewritten in the date
// pattern letters. A name the system does not know gives the invariant locale's.
DateLocale ReadDateLocale(const wchar_t* localeName);

// The eras kept under a registry key in the system's form: one value per era, named by its first
// day ("2019 05 01") and holding "name_abbreviation_..." ("令和_令_Reiwa_R"); in order of their
// first days. Empty when the key is missing.
std::vector<Era> ErasFromRegistry(HKEY root, const wchar_t* subkey);

}  // namespace wrenly::platform::win32
