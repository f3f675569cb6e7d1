#pragma once
#include <functional>
#include <vector>

namespace app {

// Every window of the program, created once in the start-up order and kept in its
// global pointer; destroyed in reverse order. Tests build one over a temporary
// program folder.
class WindowRegistry {
public:
    WindowRegistry();
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    int windowCount() const { return int(destroyers_.size()); }
    // How long the database's open took on its own thread while the windows were
    // created, and how long the creation then waited for it (0 when it was open).
    double openMilliseconds() const { return openMilliseconds_; }
    double openWaitMilliseconds() const { return openWaitMilliseconds_; }

private:
    template <class Window, class Global>
    void create(Global*& global);
    void createAll();
    void destroyAll();

    std::vector<std::function<void()>> destroyers_;
    double openMilliseconds_ = 0;
    double openWaitMilliseconds_ = 0;
};

}  // namespace app
