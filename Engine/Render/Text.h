#pragma once

#include <string>

namespace zk {

class GameObject;

// The text of whichever text the object carries: its distance-field text, else its plain mesh
// text. Throws NullReference when it carries neither.
std::string GetText(const GameObject& object);
void SetText(GameObject& object, std::string text);

}  // namespace zk
