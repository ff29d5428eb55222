// Placeholder until the burst effects land; a plain removal keeps the pool consistent.
#include "game/Oil.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void Oil::Burst(bool, bool) {
  IsBurst = true;
  gameObject().scene().Destroy(&gameObject());
}
