// artgen: turns the text pixel grids of assets/ into a C++ source of pictures
// (see render/artwork.h). Run by the build.
//
//   artgen MANIFEST OUT.cpp
//
// The manifest lists, one a line, "icon FILE" (the next 32 x 32 cell of the
// icon strip, 20 at most) and "picture FILE [name=COLOUR ...]" (the next
// picture); "#" starts a comment line. FILE is relative to the manifest.
//
// A grid file holds a legend, then a line "pixels", then one line per row,
// one character per pixel. A legend line is "C COLOUR": COLOUR is "none",
// RRGGBB (opaque), AARRGGBB, or "@name" for a colour the manifest supplies,
// so one grid serves several colourings. Legend lines starting "#" are comments.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct pic {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

bool fail(const std::string& what) {
  std::fprintf(stderr, "artgen: %s\n", what.c_str());
  return false;
}

bool parsecolour(const std::string& v, const std::map<std::string, uint32_t>& named, uint32_t& out,
                 const std::string& where) {
  if (v == "none") {
    out = 0;
    return true;
  }
  if (!v.empty() && v[0] == '@') {
    const auto it = named.find(v.substr(1));
    if (it == named.end()) return fail(where + ": colour " + v + " not given by the manifest");
    out = it->second;
    return true;
  }
  if ((v.size() != 6 && v.size() != 8) || v.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return fail(where + ": bad colour '" + v + "'");
  out = uint32_t(std::stoul(v, nullptr, 16));
  if (v.size() == 6) out |= 0xFF000000u;
  return true;
}

bool readgrid(const std::string& path, const std::map<std::string, uint32_t>& named, pic& out) {
  std::ifstream in(path);
  if (!in) return fail("cannot read " + path);
  std::map<char, uint32_t> legend;
  std::string line;
  int n = 0;
  bool inpixels = false;
  while (std::getline(in, line)) {
    n++;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path + ":" + std::to_string(n);
    if (!inpixels) {
      if (line.empty() || line[0] == '#') continue;
      if (line == "pixels") {
        inpixels = true;
        continue;
      }
      if (line.size() < 3 || line[1] != ' ') return fail(where + ": legend line must be 'C COLOUR'");
      uint32_t c = 0;
      if (!parsecolour(line.substr(2), named, c, where)) return false;
      legend[line[0]] = c;
      continue;
    }
    if (out.h == 0) out.w = int(line.size());
    if (int(line.size()) != out.w)
      return fail(where + ": row is " + std::to_string(line.size()) + " wide, not " + std::to_string(out.w));
    for (char ch : line) {
      const auto it = legend.find(ch);
      if (it == legend.end()) return fail(where + ": '" + std::string(1, ch) + "' is not in the legend");
      out.px.push_back(it->second);
    }
    out.h++;
  }
  if (out.h == 0) return fail(path + ": no pixels");
  return true;
}

void writearray(std::FILE* o, const char* name, const pic& p) {
  std::fprintf(o, "const uint32_t %s[] = {", name);
  for (size_t i = 0; i < p.px.size(); i++)
    std::fprintf(o, "%s0x%08Xu,", i % 12 == 0 ? "\n    " : "", p.px[i]);
  std::fprintf(o, "\n};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: artgen MANIFEST OUT.cpp\n");
    return 2;
  }
  const std::string manifest = argv[1];
  const std::string dir = manifest.substr(0, manifest.find_last_of('/') + 1);
  std::ifstream in(manifest);
  if (!in) return fail("cannot read " + manifest), 1;
  pic strip;
  strip.w = 640;
  strip.h = 32;
  strip.px.assign(640 * 32, 0);
  int numicons = 0;
  std::vector<pic> pictures;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    n++;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string kind, file;
    words >> kind >> file;
    const std::string where = manifest + ":" + std::to_string(n);
    std::map<std::string, uint32_t> named;
    std::string arg;
    while (words >> arg) {
      const auto eq = arg.find('=');
      uint32_t c = 0;
      if (eq == std::string::npos || !parsecolour(arg.substr(eq + 1), {}, c, where))
        return fail(where + ": bad '" + arg + "'"), 1;
      named[arg.substr(0, eq)] = c;
    }
    pic p;
    if (!readgrid(dir + file, named, p)) return 1;
    if (kind == "icon") {
      if (numicons == 20) return fail(where + ": more than 20 icons"), 1;
      if (p.w != 32 || p.h != 32) return fail(where + ": an icon is 32 x 32"), 1;
      for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) strip.px[size_t(y * 640 + numicons * 32 + x)] = p.px[size_t(y * 32 + x)];
      numicons++;
    } else if (kind == "picture") {
      pictures.push_back(std::move(p));
    } else {
      return fail(where + ": unknown kind '" + kind + "'"), 1;
    }
  }
  std::FILE* o = std::fopen(argv[2], "w");
  if (!o) return fail(std::string("cannot write ") + argv[2]), 1;
  std::fprintf(o, "// Generated by render/artgen from %s. Do not edit.\n#include \"render/artwork.h\"\n\n",
               manifest.c_str());
  std::fprintf(o, "namespace artwork {\nnamespace {\n\n");
  writearray(o, "strippixels", strip);
  for (size_t i = 0; i < pictures.size(); i++)
    writearray(o, ("picture" + std::to_string(i)).c_str(), pictures[i]);
  std::fprintf(o, "}  // namespace\n\nconst picture iconstrip = {640, 32, strippixels};\n");
  std::fprintf(o, "const int numpictures = %d;\nconst picture pictures[] = {\n", int(pictures.size()));
  for (size_t i = 0; i < pictures.size(); i++)
    std::fprintf(o, "    {%d, %d, picture%d},\n", pictures[i].w, pictures[i].h, int(i));
  if (pictures.empty()) std::fprintf(o, "    {0, 0, nullptr},\n");
  std::fprintf(o, "};\n\n}  // namespace artwork\n");
  return std::fclose(o) == 0 ? 0 : 1;
}
