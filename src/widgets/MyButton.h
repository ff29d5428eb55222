#pragma once
// A button of a canvas. Its presses and sprite states come with the button module.
#include "platform/Behaviour.h"
#include "platform/ComponentRegistry.h"

class MyButton : public oil::Behaviour {};
