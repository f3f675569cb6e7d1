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

private:
    template <class Window, class Global>
    void create(Global*& global);

    std::vector<std::function<void()>> destroyers_;
};

}  // namespace app
