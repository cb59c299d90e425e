#pragma once
// One palette entry: a colour as three 0..255 components.

class paletteclass {
 public:
  void setto(int red, int green, int blue);  // stores the components, then clamps them
  void transition(int red, int green, int blue,
                  int speed = 5);  // moves each component up to `speed` toward the target, never past it
  void fixbounds();                // a component below 0 becomes 0, one above 255 becomes 255

  int r = 0, g = 0, b = 0;
};
