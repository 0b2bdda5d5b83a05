#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace slab::calc {

inline constexpr std::string_view kDivisionByZero = "Floating point division by zero";
inline constexpr std::string_view kInvalidOperation = "Invalid floating point operation";
inline constexpr std::string_view kOverflow = "Floating point overflow";

// The one type of the errors a user is told about, thrown by every library
// (the calculation, the catalogue, CSV reading, the sheet) and caught once by
// each front end. Its message is the text the user sees, as stored: the error
// box adds the final full stop.
class SlabError : public std::runtime_error {
 public:
  explicit SlabError(std::string_view message) : std::runtime_error(std::string(message)), message_(message) {}
  // The whole message, for the user. what() is a C string and ends at a NUL
  // byte, which an input box or a CSV cell may hold and the message quotes;
  // only a message that never quotes an input may be read through it.
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// "'abc' is not a valid floating point value"
std::string NotANumberMessage(std::string_view text);

// The text of the error box: a full stop is appended when the message's last
// character sorts above "." (letters, digits, any non-ASCII character), so
// "...value" reads "...value." while a message ending in ")" stays as it is.
std::string ErrorBoxText(std::string_view message);

}  // namespace slab::calc
