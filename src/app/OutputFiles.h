#pragma once
// The files a run writes (--screenshot, --dump-state, --record), checked before it starts:
// none may be the settings store or its journal, a file the run reads, or another output,
// since writing it would destroy what is there.
#include "app/CommandLine.h"
#include "platform/core/Result.h"

// An error naming the flag and the file it would overwrite; `dataDir` is the run's folder.
oil::Status CheckOutputFiles(const CommandLine& cmd, const std::string& dataDir);
