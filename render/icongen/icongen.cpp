// zl_icongen: writes the program's icon as PNG files for the desktop, one per size:
//   zl_icongen OUTDIR   ->  OUTDIR/<size>x<size>/apps/zavolirrum.png
#include <cstdio>
#include <filesystem>
#include <string>

#include "render/appicon.h"
#include "render/pngwrite.h"

// Draws the icon afresh at each install size, encodes it with alpha and writes it into that size's
// folder, stopping at the first file that fails; exits with 2 for wrong arguments and 1 for a
// failed write.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zl_icongen OUTDIR\n");
    return 2;
  }
  for (const int size : appicon::installsizes) {
    const std::string dims = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / dims / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto pixels = appicon::draw(size);
    const auto bytes = pngwrite::encodealpha(pixels.data(), size, size);
    const std::string path = (folder / "zavolirrum.png").string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // fclose is checked too, since buffered bytes may reach the disk only then.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "zl_icongen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
