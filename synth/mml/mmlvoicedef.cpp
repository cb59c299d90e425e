/*
 * Parses one voice definition by walking a cursor over the text: the header, the voice number,
 * then a flat run of integers inside braces. slotfor turns the position of an integer into the
 * patch field it fills, with that field's upper limit and its name for messages, so the loop in
 * readvoicedef needs no field list of its own.
 */
#include "synth/mml/mmlvoicedef.h"

#include <string>

#include "synth/mml/fmfields.h"

namespace synth {

namespace {

// The field the k-th integer of the body fills (k from 0), with its name for messages.
struct fieldslot {
  int* value;
  int max;
  std::string name;
};

fieldslot slotfor(fmpatch& p, int k) {
  if (k == 0) return {&p.algorithm, fmalgorithmmax, "AL (algorithm)"};
  if (k == 1) return {&p.feedback, fmfeedbackmax, "FB (feedback)"};
  const int perop = static_cast<int>(fmoperatorfields.size());
  // With ten fields per operator, k = 13 gives op 1 and field 1: the second field of what messages
  // call operator 2.
  const int op = (k - 2) / perop;
  const auto& f = fmoperatorfields[(k - 2) % perop];
  return {&(p.op[op].*f.member), f.max, std::string(f.name) + " of operator " + std::to_string(op + 1)};
}

}  // namespace

mmlvoicedef readvoicedef(mmlcursor& cur) {
  mmlvoicedef def;
  def.at = cur.place();
  cur.advance();  // '#'
  for (const char c : std::string_view("OPN@")) {
    if (cur.peek() != c) cur.fail(def.at, "unknown definition, expected #OPN@n{...}");
    cur.advance();
  }
  def.number = cur.readnumber("voice", 0, mmlmaxvoice);
  cur.skipspace();
  if (cur.peek() != '{') cur.failunexpected("'{'");
  cur.advance();

  // Integers separated by commas and/or blanks; one comma may follow the last one.
  int count = 0;
  for (;;) {
    cur.skipspace();
    if (cur.peek() == '}') break;
    if (!cur.isdigit()) cur.failunexpected("a number or '}'");
    // Has to come before slotfor, which does no bounds check on k.
    if (count == fmpatchvaluecount)
      cur.fail("too many numbers: a voice has " + std::to_string(fmpatchvaluecount));
    const fieldslot slot = slotfor(def.patch, count);
    *slot.value = cur.readnumber(slot.name, 0, slot.max);
    ++count;
    cur.skipspace();
    // Takes one comma at most, so in "1,,2" the second comma reaches the digit test above and is
    // refused.
    if (cur.peek() == ',') cur.advance();
  }
  if (count < fmpatchvaluecount)
    cur.fail("voice needs " + std::to_string(fmpatchvaluecount) +
             " numbers (AL, FB, 10 per operator), found " + std::to_string(count));
  cur.advance();  // '}'
  cur.skipspace();
  if (cur.peek() == ';') cur.advance();
  return def;
}

}  // namespace synth
