#include "Engine/Platform/WebUprightCard.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "Engine/Platform/Backend.h"
#include "Engine/Platform/UprightRule.h"
#include "Engine/Platform/WindowedBackend.h"

namespace zk {

namespace {

// JavaScript, which the formatter would take for C++.
// clang-format off
// A phone or tablet: fingers are its pointer (a desktop with a touch screen counts too, which
// is what it is when held sideways in the hand).
EM_JS(int, HasTouchScreen, (), {
    return (navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});

// Null hides the card.
EM_JS(void, ShowCard, (const char* text), {
    const card = document.getElementById("upright");
    if (!card) return;
    if (text) document.getElementById("upright-text").textContent = UTF8ToString(text);
    card.classList.toggle("shown", text !== 0);
});
// clang-format on

}  // namespace

bool WebUprightCard::Update(const RunOptions& options) {
    double width = 0.0;
    double height = 0.0;
    if (emscripten_get_element_css_size("#screen", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    const double aspect =
        double(WindowedBackend::kWindowWidth) / double(WindowedBackend::kWindowHeight);
    const bool asks = UprightRule::AsksToTurn(HasTouchScreen() != 0, width, height, aspect);
    if (asks == shown_) return false;
    shown_ = asks;
    ShowCard(asks ? options.PausedTexts().turnUpright.c_str() : nullptr);
    return true;
}

}  // namespace zk
