/*
 * The popup and the log line start from the same product, size times chain length, and take the
 * level away from it. Points turns that difference into a score, while the praise word depends on
 * the ratio to the level instead.
 */
#include "game/BurstScore.h"

#include <algorithm>
#include <cmath>

#include "util/NumberFormat.h"

namespace {

struct Praise {
  float upTo;  // this word up to and including this ratio
  const char* word;
};

// The limits must stay in rising order, because PraiseWord takes the first one that is not below
// the ratio.
constexpr Praise kPraise[] = {
    {1.1f, "ok!"},        {1.2f, "fine!"},     {1.3f, "good!"},      {1.4f, "better!"},
    {1.5f, "cool!"},      {1.75f, "great!"},   {2.0f, "miracle!"},   {2.25f, "awesome!"},
    {2.5f, "wonderful!"}, {2.75f, "amazing!"}, {3.0f, "fantastic!"}, {3.5f, "marvelous!"},
    {4.0f, "fabulous!"},
};

}  // namespace

int32_t BurstScore::Points(float diff) {
  if (diff <= 0) return 1;
  // The power rewards large excesses: 0.5 over the level gives 5^1.6, cut to 13. An excess of 0.05
  // would be cut to 0, so the floor of 1 applies.
  return std::max(1, static_cast<int32_t>(std::pow(diff * 10, 1.6f)));
}

const char* BurstScore::PraiseWord(float r) {
  for (const Praise& p : kPraise)
    if (r <= p.upTo) return p.word;
  return "god!";
}

std::string BurstScore::PopupText(float s, int32_t combo, float lvl, const std::string& unit) {
  // A drop of 1.5 in a chain of 3 at level 2 counts as 4.5: it is 2.5 over, earns 172 points, and
  // its ratio of 2.25 reads "awesome!".
  float m = s * static_cast<float>(combo);
  float diff = m - lvl;
  std::string pts = std::to_string(Points(diff));
  std::string n = std::to_string(combo);
  if (diff <= 0) return "under\n+" + pts + (combo < 2 ? "" : " x " + n + " COMBO");
  std::string head =
      std::string(PraiseWord(m / lvl)) + "\n" + FormatNumber(diff, "0.00") + unit + "\n";
  return head + (combo < 2 ? "+" + pts + "p" : n + " combo +" + pts + "p");
}

std::string BurstScore::LogLine(float s, int32_t combo, float lvl) {
  float m = s * static_cast<float>(combo);
  float diff = m - lvl;
  std::string line = std::to_string(Points(diff)) + (diff <= 0 ? "p (" : "p (+") +
                     FormatNumber(diff, "#0.0") + "cm) " + FormatNumber(s, "#0.0") + "cm";
  // For a single drop the product equals the size already written, so it is left out.
  if (combo >= 2) line += " x " + std::to_string(combo) + " = " + FormatNumber(m, "#0.0") + "cm";
  return line;
}
