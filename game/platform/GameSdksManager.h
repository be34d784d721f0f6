// Starts the social-network SDK and the attribution service when the game starts. Neither reaches
// outside the machine: both log what they were told, and the attribution's conversion data says
// whether the install came from a campaign (the --install-source option) or is organic.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/SingleInstance.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class GameSdksManager : public engine::Behaviour, public SingleInstance<GameSdksManager> {
 public:
  static constexpr std::string_view kObjectName = "GameSdksManager";  // receives the attribution's reports
  static constexpr std::string_view kOrganic = "organic";
  static constexpr std::string_view kSocialAppId = "2718281828459045";
  static constexpr std::string_view kSocialInterfaceVersion = "v5.0";
  // The attribution developer key: the text setting "attribution_dev_key" (data folder), else this
  // default. It is a credential: the log never shows it.
  static constexpr std::string_view kAttributionDevKeySetting = "attribution_dev_key";
  static constexpr std::string_view kAttributionDevKey = "gF7kQ2mX9pLr4TzW8bN3vC";
  static constexpr std::string_view kAttributionAppId = "com.gearfall.game";

  // Where the install came from, for the managers created after this call: a campaign name, or
  // "organic" (also for an empty name).
  static void SetInstallSource(std::string_view campaign);

  void Awake() override;
  void OnDestroy() override;

  bool IsOrganic() const { return campaign_.empty(); }
  // Empty for an organic install.
  const std::string& Campaign() const { return campaign_; }
  // The attribution's report on the install, as its receiver gets it: a JSON object whose
  // "install_status" is "Organic" or "Non-organic".
  const std::string& ConversionData() const { return conversionData_; }

  // The receiver's handler of the report: a campaign install opens the limited-time event (once;
  // the event-open report goes to analytics then).
  void onConversionDataSuccess(std::string_view p_report);
  // The "install_status" string of a report that is one flat JSON object; none for anything else.
  static std::optional<std::string> InstallStatus(std::string_view p_report);
  // The developer key the attribution service is started with.
  static std::string AttributionDevKey();

 private:
  void StartSocialSdk() const;
  void StartAttribution();

  static inline std::string installSource_;
  std::string campaign_;
  std::string conversionData_;
};

}  // namespace game
