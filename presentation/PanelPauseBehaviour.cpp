#include "presentation/PanelPauseBehaviour.h"

namespace mt {

void PanelPauseBehaviour::onCreate() {}
void PanelPauseBehaviour::onUpdate() {}
void PanelPauseBehaviour::ExitPausePanelButton() {}
void PanelPauseBehaviour::MuteMusicButton() {}
void PanelPauseBehaviour::MuteSFXButton() {}
void PanelPauseBehaviour::RateButton() {}
void PanelPauseBehaviour::QuitGameplayButton() {}
std::string PanelPauseBehaviour::GetRateUrl() const {
    return "https://play.google.com/store/apps/details?id=" + appPackageId;
}

}  // namespace mt
