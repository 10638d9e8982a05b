// A window behaviour that wants to hear about its own fades. The window manager calls these when a
// fade of the window's canvas group starts (after its delay) and when it ends.
#pragma once

namespace game {

class IGameWindow {
public:
    virtual void WindowWillAppear() = 0;
    virtual void WindowDidAppear() = 0;
    virtual void WindowWillDisappear() = 0;
    virtual void WindowDidDisappear() = 0;

protected:
    IGameWindow() = default;
    IGameWindow(const IGameWindow&) = default;
    IGameWindow& operator=(const IGameWindow&) = default;
    ~IGameWindow() = default;
};

}  // namespace game
