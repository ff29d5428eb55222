#include <sstream>

#include "presentation/MUI.h"

void MUI::BalloonSetLanguage(const std::string& lang) {
  balloonLanguage.clear();
  std::stringstream parts(lang);
  for (std::string part; std::getline(parts, part, ',');) balloonLanguage.push_back(part);
}

void MUI::TelopUpdate() {
  // TODO(telops): run the scrolling telop.
}
