/*
 * Hands helptour's functions to guiclass and mainhooks, filling just the entries still null, so a
 * second call changes nothing.
 */
#include "app/helptourhooks.h"

#include "app/mainhooks.h"
#include "gui/helptour/helptour.h"
#include "gui/toolkit/guiclass.h"

void installhelptour() {
  if (guiclass::pagebuilder == nullptr) guiclass::pagebuilder = &helptour::buildpage;
  if (mainhooks::helptour == nullptr) mainhooks::helptour = &helptour::checkconditions;
  if (mainhooks::openfirstrun == nullptr) mainhooks::openfirstrun = &helptour::openfirstrun;
}
