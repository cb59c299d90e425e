#pragma once
// Puts the arrangement editor, the instrument editor and the dropdown lists into
// Main's hooks (app/mainhooks.h) and resets their state. Entries of theirs alone
// are filled only when unset, so a stand-in set before start-up stays. The stages shared with
// the pattern editor (hover, the grid-cell test, the upper-panel click, the
// release and the wheel) wrap whatever was installed before, so this runs after
// the pattern editor's install.
void installarrangement();
