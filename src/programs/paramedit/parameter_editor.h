// QVCHGDTA, the parameter-file editor: lists the listed records of one
// parameter file, edits them one by one and prints the whole file.
#pragma once

#include <string>
#include <vector>

namespace programs::paramedit {

// The program; args are the command-line arguments after the program name
// (the first names the file). The exit code is always 0.
int RunParameterEditor(const std::vector<std::string>& args);

// The file name the program starts with: the argument, with ".PRM" added
// when it has no ".", or "QVDTA.PRM".
std::string StartFileName(const std::vector<std::string>& args);

}  // namespace programs::paramedit
