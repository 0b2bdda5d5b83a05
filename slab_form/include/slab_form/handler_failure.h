#pragma once
#include <functional>
#include <optional>
#include <string>

namespace slab::form {

// Runs an event's handler; what it threw, as the error box words it, or
// nothing when it ran through. Out of memory is caught too: a window must not
// end because one click asked too much.
std::optional<std::string> HandlerFailure(const std::function<void()>& handler);

}  // namespace slab::form
