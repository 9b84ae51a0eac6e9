#include "Script/HeartCount.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Text.h"

float HeartCount::ScaleFor(int digits) {
    // One digit fills the heart's width as the scene sets it; each further digit shares it.
    constexpr float kWidthInDigits = 1.8f;
    return std::min(1.0f, kWidthInDigits / (static_cast<float>(digits) + 0.2f));
}

void HeartCount::Show(zk::GameObject& text, int lives) {
    const std::string shown = std::to_string(lives);
    zk::SetText(text, shown);
    const float scale = ScaleFor(static_cast<int>(shown.size()));
    text.transform().setLocalScale({scale, scale, 1.0f});
}
