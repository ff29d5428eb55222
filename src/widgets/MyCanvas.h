#pragma once
// A menu or dialog canvas built from a definition. Its build, fades and presses come with the
// canvas module; the game controller so far only looks it up on its canvas objects.
#include "platform/Behaviour.h"
#include "platform/ComponentRegistry.h"

class MyCanvas : public oil::Behaviour {};
