#pragma once
#include <cstddef>
#include <vector>

namespace core {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Top left corner of a window of the given outer size centred on a screen;
// each quotient is truncated toward zero, so a window larger than the screen
// gets a negative position.
Point CentredOrigin(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

// Controls are created last stored first, so the first stored ends up created last.
std::vector<std::size_t> CreationOrder(std::size_t controlCount);

// Stacking in stored order: each control goes directly below the one stored
// before it; the first stored goes to the top.
struct StackStep {
    std::size_t control;
    bool toTop;             // the first stored control
    std::size_t below = 0;  // otherwise: the control it lies directly below
    bool operator==(const StackStep&) const = default;
};
std::vector<StackStep> StackingPlan(std::size_t controlCount);

} // namespace core
