// An empty SDL program, the floor that start-up and memory are measured against: starts SDL,
// prints its resident set in bytes and quits.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
  long size = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  std::printf("%ld\n", resident * sysconf(_SC_PAGESIZE));
  SDL_Quit();
  return resident > 0 ? 0 : 1;
}
