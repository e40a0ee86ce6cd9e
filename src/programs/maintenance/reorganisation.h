// DATREB, the reorganisation run: has the record manager open and close
// every record file of a file list, and reports each on the screen and in
// the job log DATREB.JBL. It reads no record and changes none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace programs::maintenance {

// The program; args are the command-line arguments after the program name
// (the first names the file list). The exit code is always 0.
int RunReorganisation(const std::vector<std::string>& args);

// The list name the program starts with: the argument, with ".REO" added
// when it has no ".", or "DATREB.REO".
std::string StartListName(const std::vector<std::string>& args);

// The run's text of a record-manager status: "Ok" for 0, the suite's status
// texts otherwise, with the program's own texts for 20 and 99.
std::string ReorganisationStatusText(std::int16_t status);

}  // namespace programs::maintenance
