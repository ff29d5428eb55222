/*
 * Forwards to Game's static members, so that callers compile without Game.h.
 */
#include "game/GameHooks.h"

#include "game/Game.h"

void GameHooks::SetSound() { Game::SetSound(); }
void GameHooks::SetMusic() { Game::SetMusic(); }
const std::string& GameHooks::PublishSite() { return Game::publishSite; }
const std::string& GameHooks::Version() { return Game::version; }
void GameHooks::ToHelp() { Game::ToHelp(false); }
void GameHooks::ToLanguageChange() { Game::ToLanguageChange(); }
// Replaces a lock still running; Game::Update counts it down only while the pointer is up.
void GameHooks::LockTouches(float seconds) { Game::touchLock = seconds; }
