#pragma once
// A menu or dialog canvas built from a definition. Its build, fades and presses come with the
// canvas module; the game controller so far only looks it up on its canvas objects.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class MyCanvas : public oil::Behaviour {};
