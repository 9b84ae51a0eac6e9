#pragma once

namespace zk {

class Engine;

// Xlib ends the program when its connection to the X server is lost (the server stops, the
// session ends), after calling a handler that may not return. While an object lives, that
// handler first quits the game as the player quitting would: the quit handlers run and the
// store is saved; the program then exits with status 1, as Xlib's own handler does. Nothing is
// set when the video driver is not X11. The handler before is put back after.
class DisplayLoss {
public:
    explicit DisplayLoss(Engine& engine);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
};

}  // namespace zk
