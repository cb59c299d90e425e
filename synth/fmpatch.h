#pragma once
// A 4-operator FM patch as our MML dialect writes it:
//   #OPN@n{ AL,FB,
//     AR,DR,SR,RR,SL,TL,KS,ML,DT,AMS   (one line per operator, operators 1 to 4)
//   }
// Values are the register-style integers of that text; their ranges are noted per field.
#include <array>

namespace synth {

struct fmoperator {
  int ar = 31;  // attack rate 0..31 (31 fastest)
  int dr = 0;   // decay rate 0..31
  int sr = 0;   // sustain (second decay) rate 0..31
  int rr = 7;   // release rate 0..15
  int sl = 0;   // sustain level 0..15 (each step -3 dB; 0 = no decay)
  int tl = 0;   // total level 0..127 (each step -0.75 dB)
  int ks = 0;   // key scaling 0..3
  int ml = 1;   // frequency multiple 0..15 (0 = one half)
  int dt = 0;   // detune 0..7 (0..3 up, 4..7 down)
  int ams = 0;  // amplitude modulation sensitivity 0..3
  bool operator==(const fmoperator&) const = default;
};

struct fmpatch {
  int algorithm = 0;  // 0..7, the classic eight operator connections
  int feedback = 0;   // 0..7, self-feedback of operator 1
  std::array<fmoperator, 4> op{};
  bool operator==(const fmpatch&) const = default;
};

}  // namespace synth
