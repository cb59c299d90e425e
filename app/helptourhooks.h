#pragma once
// Puts the help tour (gui/helptour) into the toolkit's page builder and Main's last
// input stage and first-run hook. Called at start-up after the other installers.
// Entries a test has set already are kept. Interface thread only.
void installhelptour();
