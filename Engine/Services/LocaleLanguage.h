#pragma once

#include <string_view>

#include "Engine/Services/DeviceLanguage.h"

namespace zk {

// The language a POSIX locale name stands for: "fr_FR.UTF-8" is French, "zh_CN" Simplified and
// "zh_TW" or "zh_HK" Traditional Chinese, a bare "zh" Chinese without a script. "C", "POSIX" and
// languages the enumeration has no member for give Unknown.
DeviceLanguage LanguageOfLocale(std::string_view locale);

// The device's language from the environment: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG, as the C library itself chooses the messages locale.
DeviceLanguage LanguageOfEnvironment();

}  // namespace zk
