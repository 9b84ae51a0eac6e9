#pragma once

#include <string_view>

#include "Engine/Services/DeviceLanguage.h"

namespace zk {

// The language a POSIX locale name stands for: "fr_FR.UTF-8" is French, "zh_CN" Simplified and
// "zh_TW" or "zh_HK" Traditional Chinese, a bare "zh" Chinese without a script. "C", "POSIX" and
// languages the enumeration has no member for give Unknown.
DeviceLanguage LanguageOfLocale(std::string_view locale);

// The language of the device's locale (Device::LocaleLanguage).
DeviceLanguage LanguageOfEnvironment();

}  // namespace zk
