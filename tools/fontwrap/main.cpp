// fontwrap: wraps a TrueType or OpenType face in the embedded-font format that the client loads
// from "System\Font" (uncompressed, the data XOR-masked unless --plain).
//
//   fontwrap [--root SITE] [--plain] FACE.ttf OUT.eot
//
// The build makes the demo's embedded fonts with it from free faces installed on the machine.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "ui/embedfontwriter.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: fontwrap [--root SITE] [--plain] FACE.ttf OUT.eot\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  EmbeddedFontOptions options;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--root" && i + 1 < argc) options.rootString = argv[++i];
    else if (arg == "--plain") options.xorMask = false;
    else if (!arg.empty() && arg[0] == '-') return Usage();
    else paths.push_back(arg);
  }
  if (paths.size() != 2) return Usage();

  std::vector<uint8_t> face;
  if (!plat::ReadWholeFile(paths[0], face)) {
    std::fprintf(stderr, "fontwrap: cannot read %s\n", paths[0].c_str());
    return 1;
  }
  std::vector<uint8_t> eot;
  std::string error;
  if (!WrapEmbeddedFont(face, options, eot, error)) {
    std::fprintf(stderr, "fontwrap: %s: %s\n", paths[0].c_str(), error.c_str());
    return 1;
  }
  if (!plat::WriteFileAtomically(paths[1], eot.data(), eot.size())) {
    std::fprintf(stderr, "fontwrap: cannot write %s\n", paths[1].c_str());
    return 1;
  }
  return 0;
}
