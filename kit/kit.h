#pragma once
#include "control.h"
#include "font_cache.h"
#include "host.h"

#include <memory>

namespace kit {

// Registers the kit's window classes when the program starts.
bool Start(HINSTANCE instance);
// The program ends: the classes go once no control is left.
void Stop(HINSTANCE instance);

// Creates the control of a definition as a child of parent; null when it cannot.
std::unique_ptr<Control> CreateControl(const core::ControlDefinition& definition, HWND parent, int index, Host& host,
                                       FontCache& fonts);

} // namespace kit
