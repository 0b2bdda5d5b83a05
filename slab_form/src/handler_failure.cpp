#include "slab_form/handler_failure.h"

#include <exception>
#include <new>

namespace slabform {

std::optional<std::string> HandlerFailure(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace slabform
