// oilpool-manual FILE: writes the manual page oilpool(6) at build time, so that it always
// lists the flags the program takes.
#include <cstdio>
#include <fstream>

#include "app/ManPage.h"
#include "platform/device/Application.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: oilpool-manual FILE\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << ManPage(oil::Application::version);
  out.close();
  if (!out) {
    std::fprintf(stderr, "oilpool-manual: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
