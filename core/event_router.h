#pragma once
#include "hold_back.h"
#include "runtime_error.h"
#include "window_definition.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace core {

using Handler = std::function<void()>;

struct NamedHandler {
    std::string_view name;
    Handler call;
};

// Routes a control's event to the handler that its window definition binds to it.
class EventRouter {
public:
    EventRouter() = default;
    // Each binding is resolved to its handler now; a binding that names no
    // handler counts as no binding.
    EventRouter(const std::vector<WindowDefinition>& definitions, std::span<const NamedHandler> handlers);

    // Runs the bound handler synchronously unless events are held back, in
    // which case the event is dropped for good.
    void Deliver(const std::string& window, const std::string& control, int eventIndex,
                 const HoldBack& holdBack, RuntimeErrorSink& errors) const;

private:
    using Key = std::tuple<std::string, std::string, int>;
    const std::vector<WindowDefinition>* definitions_ = nullptr;
    std::map<Key, Handler> bound_;
};

} // namespace core
