// Until the window exists the program runs a short command-line demo of the song model.
#include <cstdio>

int main() {
  std::printf("Zavo Lirrum 0.1.0\n");
  return 0;
}
