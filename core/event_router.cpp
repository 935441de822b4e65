#include "event_router.h"

namespace core {

EventRouter::EventRouter(const std::vector<WindowDefinition>& definitions,
                         std::span<const NamedHandler> handlers)
    : definitions_(&definitions) {
    for (const WindowDefinition& window : definitions) {
        for (const ControlDefinition& control : window.controls) {
            for (const EventBinding& binding : control.events) {
                for (const NamedHandler& handler : handlers) {
                    if (handler.name == binding.handler && handler.call) {
                        bound_.emplace(Key{window.name, control.name, binding.index}, handler.call);
                    }
                }
            }
        }
    }
}

void EventRouter::Deliver(const std::string& window, const std::string& control, int eventIndex,
                          const HoldBack& holdBack, RuntimeErrorSink& errors) const {
    if (holdBack.HeldBack()) return;
    const WindowDefinition* definition = definitions_ ? FindDefinition(*definitions_, window) : nullptr;
    if (!definition) errors.RaiseRuntimeError(0, "未找到引发事件的窗口");
    if (!definition->FindControl(control)) errors.RaiseRuntimeError(0, "未找到引发事件的窗口组件");
    // Every kind of the kit may raise events, so "引发事件的窗口组件无效" cannot arise here.
    const auto found = bound_.find(Key{window, control, eventIndex});
    if (found == bound_.end()) return;
    // A copy: the handler may open windows, which must not pull it from under us.
    const Handler handler = found->second;
    handler();
}

} // namespace core
