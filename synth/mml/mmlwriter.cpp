/*
 * Writes an FM patch as definition text and checks a patch against its ranges. Both walk
 * fmoperatorfields, the table the reader also uses, so the heading, the order of the numbers and
 * the limits stay in step.
 */
#include "synth/mml/mmlwriter.h"

#include "synth/mml/fmfields.h"

namespace synth {

namespace {

// Right-aligned in three characters: TL, the widest field, has three digits.
void putvalue(std::string& out, int v) {
  std::string digits = std::to_string(v);
  // The test also keeps the unsigned subtraction from wrapping when there are more than three
  // characters.
  if (digits.size() < 3) out.append(3 - digits.size(), ' ');
  out += digits;
}

bool within(int v, int max) { return v >= 0 && v <= max; }

}  // namespace

std::string fmpatchtext(const fmpatch& patch, int n) {
  // The heading is a comment that runs to the line break added below; without that break it would
  // swallow the numbers.
  std::string out = "#OPN@" + std::to_string(n) + "{ // AL FB, then per operator:";
  for (const auto& f : fmoperatorfields) out += std::string(" ") + f.name;
  out += '\n';
  putvalue(out, patch.algorithm);
  out += ',';
  putvalue(out, patch.feedback);
  out += ',';
  for (std::size_t o = 0; o < patch.op.size(); ++o) {
    out += '\n';
    for (std::size_t f = 0; f < fmoperatorfields.size(); ++f) {
      if (f > 0) out += ',';
      putvalue(out, patch.op[o].*fmoperatorfields[f].member);
    }
    if (o + 1 < patch.op.size()) out += ',';
  }
  out += "};";
  return out;
}

bool fmpatchinrange(const fmpatch& patch) {
  if (!within(patch.algorithm, fmalgorithmmax) || !within(patch.feedback, fmfeedbackmax)) return false;
  for (const auto& op : patch.op)
    for (const auto& f : fmoperatorfields)
      if (!within(op.*f.member, f.max)) return false;
  return true;
}

}  // namespace synth
