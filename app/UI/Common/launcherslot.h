#pragma once

#include <functional>
#include <utility>

// One installable function: the core window installs it, other pages call it
// without including the page that owns what it opens.
template <typename Signature>
class LauncherSlot
{
public:
    using Function = std::function<Signature>;

    // An empty function removes the installed one.
    void set(Function function) { m_function = std::move(function); }
    bool isAvailable() const { return static_cast<bool>(m_function); }

    // -1 when nothing is installed.
    template <typename... Args>
    int run(Args &&...args) const
    {
        // A copy, so a function replaced while it runs stays alive.
        const Function function = m_function;
        return function ? function(std::forward<Args>(args)...) : -1;
    }

private:
    Function m_function;
};
