#pragma once
// A button of a canvas. Its presses and sprite states come with the button module.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class MyButton : public oil::Behaviour {};
