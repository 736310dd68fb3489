#pragma once

#include <utility>

// The base of a seam's stand-in for tests: while one exists, the seam asks it instead of the
// desktop. Stand-ins nest: the innermost one answers, and the one before it takes over again
// when it goes.
template <typename StandIn>
class SeamStandIn
{
public:
    SeamStandIn()
        : m_outer(std::exchange(s_current, static_cast<StandIn *>(this)))
    {
    }
    ~SeamStandIn() { s_current = m_outer; }
    SeamStandIn(const SeamStandIn &) = delete;
    SeamStandIn &operator=(const SeamStandIn &) = delete;

    // The innermost stand-in, or nullptr while the seam goes to the desktop.
    static StandIn *current() { return s_current; }

private:
    StandIn *m_outer;
    static inline StandIn *s_current = nullptr;
};
