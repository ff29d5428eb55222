#pragma once
// The figures `make bench` gathers into one table: each benchmark prints its figure as one
// line, "figure", a tab and tab-separated columns (what, its value, what it is measured
// against, that one's value, the ratio, and the ratio aimed at), and scripts/bench-table.sh
// picks those lines out of every benchmark's output.
#include <cstdio>
#include <string>

namespace bench {

// `goal` is the highest ratio aimed at ("" when the figure is only reported), or, with a
// leading ">=", the lowest.
inline void PrintFigure(const std::string& what, double value, const std::string& unit,
                        const std::string& floor, double floorValue, const std::string& goal) {
  const double ratio = floorValue > 0 ? value / floorValue : 0;
  std::printf("figure\t%s\t%.3g %s\t%s\t%.3g %s\t%.2f\t%s\n", what.c_str(), value, unit.c_str(),
              floor.c_str(), floorValue, unit.c_str(), ratio, goal.c_str());
  std::fflush(stdout);
}

}  // namespace bench
