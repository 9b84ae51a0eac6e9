/*
 * Reads and writes an object's text through one lookup, so that both pick the same component and
 * fail alike.
 */
#include "Engine/Render/Text.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TextMeshPro.h"

namespace zk {

namespace {

// Refers into the component itself, so SetText can assign through the result.
std::string& TextOf(const GameObject& object) {
    if (auto* pro = object.GetComponent<TextMeshPro>()) return pro->text;
    if (auto* mesh = object.GetComponent<TextMesh>()) return mesh->text;
    throw NullReference("object \"" + object.path() + "\" carries no text");
}

}  // namespace

std::string GetText(const GameObject& object) { return TextOf(object); }

void SetText(GameObject& object, std::string text) { TextOf(object) = std::move(text); }

}  // namespace zk
