/*
 * Turns what a handler throws into the message for an error box.
 */
#include "slab_form/handler_failure.h"

#include <exception>
#include <new>

#include "slab_calc/slab_error.h"

namespace slab::form {

std::optional<std::string> HandlerFailure(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const slab::calc::SlabError& e) {
    return e.message();
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace slab::form
