/*
 * Plays what a burst leaves behind: a short flash, or with flgChain a widening wave that bursts
 * the drops it touches. Start takes the sizes from the object's own scale, then Update advances
 * one of the two until count reaches 1. The wave bursts its drops with the chain flag set, so they
 * send out waves in turn, and all of them add to the shared Game::combo.
 */
#include "game/OilBurst.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Oil.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "services/Sound.h"
#include "util/MyAsset.h"

void OilBurst::Describe(oil::TypeBuilder<OilBurst>& t) { t.Field("flgChain", &OilBurst::flgChain); }
OIL_REGISTER_COMPONENT(OilBurst)

void OilBurst::Awake() { cmpRen = gameObject().GetComponent<oil::Renderer>(); }

void OilBurst::Start() {
  float s = transform().localScale().x;
  if (flgChain) StartWave(s);
  defalutSize = s;
  // A combo of 3 gives a pitch of 1.3; from 10 on it stays at 2.
  if (auto* source = gameObject().GetComponent<oil::AudioSource>()) {
    source->SetMute(Sound::mute);
    // Each later link of a chain sounds higher, up to an octave.
    if (flgChain) source->SetPitch(std::min(static_cast<float>(Game::combo) * 0.1f + 1, 2.0f));
  }
}

// For s = 2 the wave widens from 1.8 to 3.
void OilBurst::StartWave(float s) {
  startSize = 0.9f * s;
  finalSize = 1.5f * s;
  objWave = MyAsset::InstantiateOrLog(Game::PfWave, transform().position() + oil::Vector3(0, 2, 0),
                                      oil::Quaternion::identity());
  if (objWave) {
    objWave->transform().SetLocalScale({startSize, 1, startSize});
    wavRen = objWave->GetComponent<oil::Renderer>();
  }
  if (wavRen && Game::PfMatWave) {
    wavRen->SetSharedMaterial(Game::PfMatWave);
    wavRen->material();
  }
  if (auto* particles = gameObject().GetComponent<oil::ParticleSystem>()) {
    particles->startSize = s / 3;
    particles->startSpeed = s / 3 * 2;
  }
}

void OilBurst::Update() {
  if (count >= 1) return;
  if (objWave && count >= 0.9f) Game::ToHint(Game::Hint::COMBO, transform().position());
  float dt = oil::Time::deltaTime;
  if (flgChain) SpreadWave(dt);
  else FadeFlash(dt);
}

void OilBurst::SpreadWave(float dt) {
  // For s = 2 and count = 0.5 this gives 2.4.
  float w = oil::Mathf::Lerp(startSize, finalSize, count);
  if (objWave) objWave->transform().SetLocalScale({w, 1, w});
  if (wavRen) wavRen->material().SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1 - count});

  oil::Vector3 centre = transform().position();
  float reach = w * 0.5f * WAVE_PIXEL_RATE;
  for (oil::GameObject* object : oil::GameObject::FindGameObjectsWithTag("Oil")) {
    if (object == &gameObject()) continue;
    Oil* drop = object->GetComponent<Oil>();
    // A drop burst by another wave this frame is already marked and is not counted again.
    if (!drop || drop->IsBurst) continue;
    // The present size counts, not the one the drop is still growing to.
    float size = object->transform().localScale().x;
    if (size < Game::burstPossibleSize) continue;
    // Distance less the drop's radius is the gap to its near edge, so touching the rim is enough.
    if (reach < oil::Vector3::Distance(centre, object->transform().position()) - size * 0.5f)
      continue;
    // Raised before the burst, so whatever Burst runs already sees this link counted.
    Game::combo += 1;
    drop->Burst(true, true);
    oil::Log::Info("COMBO = " + std::to_string(Game::combo));
  }
  count += dt;
}

// Swells the flash towards 1.1 times its size while it fades. Its count runs five times as fast as
// the wave's, so a full run from 0 to 1 takes 0.2 s instead of 1 s.
void OilBurst::FadeFlash(float dt) {
  transform().SetLocalScale(oil::Vector3::one() * (defalutSize * (count / 10 + 1)));
  if (cmpRen) cmpRen->material().SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 1 - count});
  count += dt * 5;
  if (count >= 1 && cmpRen) cmpRen->SetEnabled(false);
}

// The wave is an object made separately in StartWave, so it is removed along with its effect here.
void OilBurst::OnDestroy() { oil::Destroy(objWave); }
