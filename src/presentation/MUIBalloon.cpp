// Speech balloons: signboards showing a balloon picture of the language in force, with a tail
// to a point or object in the pool.
#include <algorithm>
#include <sstream>

#include "presentation/MUI.h"
#include "services/Localize.h"

void MUI::BalloonSetLanguage(const std::string& lang) {
  balloonLanguage.clear();
  std::stringstream parts(lang);
  for (std::string part; std::getline(parts, part, ',');) balloonLanguage.push_back(part);
}

std::string MUI::BalloonGetLanguageFooter() {
  const std::string& footer = Localize::footerMulti;
  if (footer.empty()) return "";
  bool drawn =
      std::find(balloonLanguage.begin(), balloonLanguage.end(), footer) != balloonLanguage.end();
  return drawn ? footer : "(Eng)";
}

// TODO(balloons): the four BalloonSetup overloads, on the Signboard.
