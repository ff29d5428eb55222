#include "services/MIO.h"

#include "platform/io/SettingsStore.h"
#include "platform/scene/ComponentRegistry.h"

OIL_REGISTER_COMPONENT(MIO)

void MIO::Awake() { LoadCountForReview(); }

void MIO::LoadCountForReview() {
  countForReview = oil::SettingsStore::GetInt("CountForReview", MAX_COUNT_TO_REVIEW);
}
