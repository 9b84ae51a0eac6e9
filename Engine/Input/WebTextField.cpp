#include <emscripten.h>

#include <string>

#include "Engine/Input/TextEntry.h"

// The browser's text field: a real <input> over the canvas, so that a phone opens its keyboard
// (focused at once, or by the player's touch where the browser wants one). Its value is read
// every frame; Enter submits and Escape cancels.
namespace {

// JavaScript, which the formatter would take for C++.
// clang-format off
EM_JS(void, zk_text_field_open, (const char* text, int maxCharacters, int x, int y, int width,
                                 int height), {
    let field = document.getElementById("zelvik-text-field");
    if (!field) {
        field = document.createElement("input");
        field.id = "zelvik-text-field";
        field.type = "text";
        field.autocomplete = "off";
        field.spellcheck = false;
        field.style.position = "fixed";
        field.style.zIndex = "10";
        field.style.boxSizing = "border-box";
        field.addEventListener("keydown", function(event) {
            if (event.key === "Enter") field.dataset.outcome = "submit";
            if (event.key === "Escape") field.dataset.outcome = "cancel";
            event.stopPropagation();
        });
        document.body.appendChild(field);
    }
    /* The game places the field in the canvas's device pixels, the page in CSS pixels. */
    const canvas = Module["canvas"];
    const box = canvas.getBoundingClientRect();
    const scale = box.width / canvas.width;
    field.maxLength = maxCharacters;
    field.value = UTF8ToString(text);
    field.dataset.outcome = "";
    field.style.left = (box.left + x * scale) + "px";
    field.style.top = (box.top + y * scale) + "px";
    field.style.width = (width * scale) + "px";
    field.style.height = (height * scale) + "px";
    field.style.fontSize = Math.max(16, height * scale * 0.5) + "px";
    field.style.display = "block";
    field.focus();
});

EM_JS(void, zk_text_field_close, (), {
    const field = document.getElementById("zelvik-text-field");
    if (field) {
        field.blur();
        field.style.display = "none";
    }
});

// The bytes of the field's value in UTF-8, without the terminating zero.
EM_JS(int, zk_text_field_size, (), {
    const field = document.getElementById("zelvik-text-field");
    return lengthBytesUTF8(field ? field.value : "");
});

// Copies the value, zero-terminated, into `into` of `size` bytes.
EM_JS(void, zk_text_field_copy, (char* into, int size), {
    const field = document.getElementById("zelvik-text-field");
    stringToUTF8(field ? field.value : "", into, size);
});

// 1 for Enter, 2 for Escape, 0 while typing.
EM_JS(int, zk_text_field_outcome, (), {
    const field = document.getElementById("zelvik-text-field");
    if (!field) return 0;
    return field.dataset.outcome === "submit" ? 1 : field.dataset.outcome === "cancel" ? 2 : 0;
});
// clang-format on

}  // namespace

namespace zk::TextField {

void Open(const std::string& text, std::size_t maxCharacters, TextEntry::Area area) {
    zk_text_field_open(text.c_str(), static_cast<int>(maxCharacters), area.x, area.y, area.width,
                       area.height);
}

void Close() { zk_text_field_close(); }

void Poll() {
    std::string value(static_cast<std::size_t>(zk_text_field_size()) + 1, '\0');
    zk_text_field_copy(value.data(), static_cast<int>(value.size()));
    value.pop_back();
    TextEntry::Replace(value);
    const int outcome = zk_text_field_outcome();
    if (outcome == 1) TextEntry::Submit();
    if (outcome == 2) TextEntry::Cancel();
}

}  // namespace zk::TextField
