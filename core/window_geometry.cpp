#include "window_geometry.h"

namespace core {

Point CentredOrigin(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    // C++ integer division truncates toward zero, which is the rule here.
    return {(screenWidth - windowWidth) / 2, (screenHeight - windowHeight) / 2};
}

std::vector<std::size_t> CreationOrder(std::size_t controlCount) {
    std::vector<std::size_t> order;
    order.reserve(controlCount);
    for (std::size_t i = controlCount; i > 0; --i) order.push_back(i - 1);
    return order;
}

std::vector<StackStep> StackingPlan(std::size_t controlCount) {
    std::vector<StackStep> plan;
    plan.reserve(controlCount);
    for (std::size_t i = 0; i < controlCount; ++i) {
        plan.push_back(i == 0 ? StackStep{i, true, 0} : StackStep{i, false, i - 1});
    }
    return plan;
}

} // namespace core
