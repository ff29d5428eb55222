// The "Game" section of --dump-state: every plain value of the shared record, by name.
#include "game/Game.h"
#include "platform/scene/StateDump.h"

namespace {

// Keeps the enum fields readable in the dump, where a plain conversion would give numbers.
template <class E>
std::string Name(E value) {
  return std::string(oil::EnumToName(value));
}

// The last two entries are extents, not the far corner: a rectangle from x = -2 to x = 2 is
// written with -2 first and 4 third.
oil::Json RectJson(const oil::Rect& r) { return oil::Json::array({r.x, r.y, r.width, r.height}); }

// Reads the static members of Game when it is called, so the section shows the values of that
// moment. The list is kept by hand: a new member of Game shows up only once it gets an entry here.
oil::Json RecordJson() {
  using G = Game;
  // The flags go in by position, so an entry's index is its index in flgHint.
  oil::Json hints = oil::Json::array();
  for (bool shown : G::flgHint) hints.push_back(shown);
  return {
      {"publishSite", G::publishSite},
      {"version", G::version},
      {"scene", Name(G::scene)},
      {"sceneCount", G::sceneCount},
      {"beforeScene", Name(G::beforeScene)},
      {"IsPause", G::IsPause},
      {"touchLock", G::touchLock},
      {"screenArea", RectJson(G::screenArea)},
      {"quitCount", G::quitCount},
      {"startLevel", G::startLevel},
      {"clearLevel", G::clearLevel},
      {"level", G::level},
      {"clearMessage", G::clearMessage},
      {"playTime", G::playTime},
      {"flagClear", G::flagClear},
      {"viewportPerCm", G::viewportPerCm},
      {"posRuler", oil::Json::array({G::posRuler.x, G::posRuler.y})},
      {"rectSpawn", RectJson(G::rectSpawn)},
      {"rectStir", RectJson(G::rectStir)},
      {"wallWidth", G::wallWidth},
      {"limitCombineDistance", G::limitCombineDistance},
      {"limitDifferenceSize", G::limitDifferenceSize},
      {"recordSize", G::recordSize},
      {"serialNumber", G::serialNumber},
      {"maxOilSize", G::maxOilSize},
      {"minSpawnOilSize", G::minSpawnOilSize},
      {"maxSpawnOilSize", G::maxSpawnOilSize},
      {"almightyOilSize", G::almightyOilSize},
      {"burstPossibleSize", G::burstPossibleSize},
      {"combo", G::combo},
      {"comboScore", G::comboScore},
      {"NowBurst", G::NowBurst},
      {"score", G::score},
      {"flagPopup", G::flagPopup},
      {"flagBurstMark", G::flagBurstMark},
      {"flgHint", hints},
      {"nowHint", Name(G::nowHint)},
      {"hintDamageCount", G::hintDamageCount},
      {"nowBGM", Name(G::nowBGM)},
  };
}

// Exists for its initialiser, which hands over the function itself and not a finished record.
const bool registered = oil::StateDump::AddSection("Game", RecordJson);

}  // namespace
