#pragma once
// The program's arguments and standard streams as the system hands them
// over: bytes on Linux; on Windows UTF-16 arguments read as UTF-8, output
// in UTF-8 bytes to a file or pipe and as UTF-16 text to a console window.
#include <string>
#include <vector>

namespace slab::os {

// The command line, the program's name first.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Sets standard output and error up for the program's UTF-8 text, written
// byte for byte ("\n" stays "\n"). Call once before any output.
void PrepareStandardStreams();

}  // namespace slab::os
