#pragma once

#include <array>

#include "Engine/Services/DeviceLanguage.h"

// The languages of the translation table, each of which the language menu can choose.
inline constexpr std::array kTableLanguages = {zk::DeviceLanguage::English,
                                               zk::DeviceLanguage::Spanish,
                                               zk::DeviceLanguage::ChineseSimplified,
                                               zk::DeviceLanguage::ChineseTraditional,
                                               zk::DeviceLanguage::French,
                                               zk::DeviceLanguage::Japanese,
                                               zk::DeviceLanguage::German,
                                               zk::DeviceLanguage::Dutch,
                                               zk::DeviceLanguage::Portuguese,
                                               zk::DeviceLanguage::Italian,
                                               zk::DeviceLanguage::Korean,
                                               zk::DeviceLanguage::Russian};
