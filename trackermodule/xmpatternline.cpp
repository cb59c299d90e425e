/*
 * Creates a row of empty cells, turning a negative count into zero before it can become a huge
 * vector size.
 */
#include "trackermodule/xmpatternline.h"

XMPatternLine::XMPatternLine(int numtracks) : cellOnTrack(numtracks > 0 ? numtracks : 0) {}
