#pragma once
// Plugs the interface toolkit (gui/toolkit, gui/tabs, gui/actions) into Main's
// frame and input step and into control's tab rebuild. Called at the start of
// start-up, before the first tab is shown. Interface thread only.
// Entries a test has set already are kept.
void installtoolkit();
