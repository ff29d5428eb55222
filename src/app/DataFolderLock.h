#pragma once
// The lock that keeps a second game off the run's data folder.
#include "app/CommandLine.h"
#include "platform/core/Result.h"

// Makes the data folder when it is missing and locks it for the life of the process; an error
// when another game runs with it.
oil::Status LockDataFolder(const CommandLine& cmd);
