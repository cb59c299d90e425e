#pragma once
// The voice definition of the dialect: "#OPN@n{ AL,FB, then 10 integers per operator }",
// with an optional ';' after the closing brace. Internal to the parser.
#include "synth/fmpatch.h"
#include "synth/mml/mmlcursor.h"

namespace synth {

inline constexpr int mmlmaxvoice = 255;

struct mmlvoicedef {
  int number = 0;  // n, 0..255
  fmpatch patch;
  mmlplace at;  // where the '#' stands
};

// Reads one definition; the cursor stands on its '#' and ends after the '}' or the ';'.
mmlvoicedef readvoicedef(mmlcursor& cur);

}  // namespace synth
