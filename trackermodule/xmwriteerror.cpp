/*
 * Turns each reason for refusing a module, and the success value, into fixed English text by a
 * plain switch, with no state kept between calls.
 */
#include "trackermodule/xmwriteerror.h"

// The result points to a string literal, which lives for the whole program, so callers may keep it
// but must not free or modify it.
const char* describeXMWriteError(XMWriteError error) {
  // There is no default label, so compilers that check enum switches can warn when a new
  // enumerator lacks a case.
  switch (error) {
    case XMWriteError::none:
      return "written";
    case XMWriteError::songTooLong:
      return "more than 256 song positions";
    case XMWriteError::orderPastPatterns:
      return "a song position names a missing pattern";
    case XMWriteError::tooManyPatterns:
      return "more than 256 patterns";
    case XMWriteError::patternCountMismatch:
      return "pattern count differs from the patterns";
    case XMWriteError::tooManyInstruments:
      return "more than 128 instruments";
    case XMWriteError::instrumentCountMismatch:
      return "instrument count differs from the instruments";
    case XMWriteError::badChannelCount:
      return "channel count outside 1 to 32";
    case XMWriteError::badRowCount:
      return "a pattern has no rows or more than 256";
    case XMWriteError::tooManyTracks:
      return "a row has more tracks than the module has channels";
    case XMWriteError::headerValueOutOfRange:
      return "a header value does not fit 16 bits";
    case XMWriteError::badSampleBits:
      return "a sample is neither 8 nor 16 bits";
    case XMWriteError::sampleTooLong:
      return "a sample is longer than 4 GiB";
  }
  // Reached when the value matches no case, such as an integer cast to the enum; without this
  // return, control would run off the end, which is undefined behaviour.
  return "unknown error";
}
