#include "window_definition.h"

namespace core {

const ControlDefinition* WindowDefinition::FindControl(const std::string& controlName) const {
    for (const ControlDefinition& control : controls) {
        if (control.name == controlName) return &control;
    }
    return nullptr;
}

const WindowDefinition* FindDefinition(const std::vector<WindowDefinition>& definitions,
                                   const std::string& windowName) {
    for (const WindowDefinition& definition : definitions) {
        if (definition.name == windowName) return &definition;
    }
    return nullptr;
}

} // namespace core
