// The SDKs' start-up lines, in the order the services are told.
#include "game/platform/GameSdksManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace game {

void GameSdksManager::SetInstallSource(std::string_view campaign) {
  installSource_ = campaign == kOrganic ? std::string() : std::string(campaign);
}

void GameSdksManager::Awake() {
  RegisterInstance(this);
  GetGameObject().SetName(std::string(kObjectName));
  StartSocialSdk();
  StartAttribution();
}

void GameSdksManager::OnDestroy() { UnregisterInstance(this); }

// Its initialisation completes at once; the deferred app link is asked for afterwards.
void GameSdksManager::StartSocialSdk() const {
  engine::Log::Info("social SDK: initialised, app id {}, interface version {}", kSocialAppId, kSocialInterfaceVersion);
  engine::Log::Info("social SDK: deferred app link: none");
}

void GameSdksManager::StartAttribution() {
  engine::Log::Info("attribution: developer key {}, app id {}, callback receiver {}", kAttributionDevKey,
                    kAttributionAppId, kObjectName);
  campaign_ = installSource_;
  conversionData_ = IsOrganic() ? std::string(R"({"install_status":"Organic"})")
                                : fmt::format(R"({{"install_status":"Non-organic","campaign":{:?}}})", campaign_);
  engine::Log::Info("attribution: conversion data: {}", conversionData_);
}

}  // namespace game
