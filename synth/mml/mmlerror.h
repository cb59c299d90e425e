#pragma once
// Why an MML text was refused, and where.
#include <string>

namespace synth {

struct mmlerror {
  int line = 1;         // 1-based
  int column = 1;       // 1-based, counted in bytes (a tab or a UTF-8 byte counts one)
  std::string message;  // short, lower case, no position: "octave out of range 0..10"

  // "line 3, column 14: octave out of range 0..10"
  std::string text() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
  }
};

}  // namespace synth
