#pragma once

namespace zk {
class GameObject;
}

// A count of lives drawn inside a heart. The heart is sized for one digit, so a longer count
// (adverts give lives beyond five) is drawn smaller to stay inside it.
class HeartCount {
public:
    // The text's scale for a count of that many digits: 1 for one digit, smaller for more.
    static float ScaleFor(int digits);
    // Shows the count on the text object and scales the object to fit the heart.
    static void Show(zk::GameObject& text, int lives);
};
