// Bytes as upper-case hex pairs with a blank between ("1B 5B 41"): how the
// console probe shows the keys it reads and how the terminal tests expect
// them.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

inline std::string Hex(const std::string& bytes) {
  std::string out;
  char buffer[4];
  for (unsigned char byte : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X", byte);
    if (!out.empty()) out += ' ';
    out += buffer;
  }
  return out;
}

}  // namespace testsupport
