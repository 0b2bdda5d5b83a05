# The maker's web page that a click on the banner opens, fixed when the
# program is configured; both windows (Qt and Win32) take it from here.
set(MAKER_WEB_ADDRESS "https://www.example.com/" CACHE STRING
    "The maker's web page that a click on the banner opens (an absolute https address)")
# The address goes into the program as a string literal and to the desktop's
# URL opener: only a plain https address, without quotes, blanks or
# backslashes, is accepted.
if(NOT MAKER_WEB_ADDRESS MATCHES "^https://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?(/[^ \t\"'\\\\<>`]*)?$")
  message(FATAL_ERROR "MAKER_WEB_ADDRESS must be an absolute https address, got '${MAKER_WEB_ADDRESS}'")
endif()
