#pragma once
// Runs the game from a parsed command line; returns the process exit code.
#include "app/CommandLine.h"

int RunGame(const CommandLine& cmd);
