/*
 * Keeps the loading screen's settings in step with the map carousel. Each update publishes the map
 * in view as the loading target, feeds the animator and enables "Next" only for an unlocked map,
 * so the target is already set when NextButton moves on to character selection. The stage texts
 * are rewritten only when the slide or its unlock state changes, which shownSlide_ and
 * shownUnlocked_ remember.
 */
#include "frontend/UIChooseMapScreenBehaviour.h"

#include "board/MapBehaviour.h"
#include "core/MatchSetup.h"
#include "frontend/LoadingScreenBehaviour.h"
#include "frontend/SceneNames.h"
#include "frontend/SceneTransition.h"
#include "frontend/UINotificationBehaviour.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiButton.h"
#include "platform/UiText.h"
#include "presentation/SwipeToChangeObjectBehaviour.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {
// Null covers a missing carousel, an index outside it and a slide without a MapBehaviour;
// GetStageName then gives an empty name and GetStageHasStoryline gives false.
const MapBehaviour* MapOf(const SwipeToChangeObjectBehaviour* carousel, int mapId) {
    if (!carousel || mapId < 0 || std::size_t(mapId) >= carousel->_slide.size()) return nullptr;
    return carousel->_slide[std::size_t(mapId)]->getComponent<MapBehaviour>();
}
}  // namespace

void UIChooseMapScreenBehaviour::onCreate() {
    _animator = &requireOwnComponent<platform::Animator>();
    _swipeToChangeObject = &requireComponent<SwipeToChangeObjectBehaviour>();
    if (platform::Object* t = object().find("Stage Name/Text"))
        _stageNameText = t->getComponent<platform::UiText>();
    if (platform::Object* n = object().findChild("Next"))
        _nextButton = n->getComponent<platform::UiButton>();
}

void UIChooseMapScreenBehaviour::onUpdate() {
    const int s = _swipeToChangeObject->GetCurrentSlide();
    // The range test guards the profile's array, so a slide past the campaign maps counts as
    // locked.
    const bool u = s >= 0 && s < AVAILABLE_CAMPAIGN_MAP && profile().map_unlocked[std::size_t(s)];
    // Runs for locked maps too; it is NextButton that keeps a locked map from being played.
    HandleMapLoadingVariable(s);
    if (_animator) {
        _animator->setInteger("currentSlide", s);
        _animator->setInteger("mapWinDifficulty", s >= 0 && s < AVAILABLE_CAMPAIGN_MAP
                                                      ? profile().map_win_difficulty[std::size_t(s)]
                                                      : 0);
    }
    // Both remembered values start at -1, and an unlock state is 0 or 1, so the first update
    // always writes the texts.
    if (s != shownSlide_ || int(u) != shownUnlocked_) ShowStage(s, u);
    if (_nextButton) _nextButton->interactable = u;
    if (engine().input().backPressed() && !UINotificationBehaviour::BackClosesMessage())
        BackButton();
}

void UIChooseMapScreenBehaviour::ShowStage(int slide, bool unlocked) {
    shownSlide_ = slide;
    shownUnlocked_ = int(unlocked);
    if (!_stageNameText) return;
    // A locked map hides its name behind lockedStr. With three titles, unlocked slide 2 shows its
    // title and slide 3 falls back to the map's own name.
    const bool titled = slide >= 0 && std::size_t(slide) < stageTitles.size();
    _stageNameText->text = !unlocked ? lockedStr
                           : titled  ? stageTitles[std::size_t(slide)]
                                     : GetStageName(slide);
    platform::Object& o = _stageNameText->object();
    if (o.childCount() > 0) {
        if (auto* desc = o.child(0).getComponent<platform::UiText>())
            desc->text = unlocked ? "" : lockedDescStr;
    }
}

void UIChooseMapScreenBehaviour::HandleMapLoadingVariable(int currentSlide) {
    LoadingScreenBehaviour::changeScene() = GetStageName(currentSlide);
    LoadingScreenBehaviour::SetInitialGameSpeed(2);
    // The storyline plays only in the campaign and only on a map that has one; every other case
    // skips it.
    LoadingScreenBehaviour::skipStoryline() =
        !(setup().isCampaign && GetStageHasStoryline(currentSlide));
}

void UIChooseMapScreenBehaviour::NextButton() {
    const int s = _swipeToChangeObject->GetCurrentSlide();
    // Checks the lock again instead of relying on the button's interactable state, which is only
    // refreshed in onUpdate.
    if (s < 0 || s >= AVAILABLE_CAMPAIGN_MAP || !profile().map_unlocked[std::size_t(s)]) return;
    SceneTransition::Start(*this, changing_, _transition, object(),
                           std::string(SceneNames::CHOOSE_CHARACTER), transitionTime);
}

void UIChooseMapScreenBehaviour::BackButton() {
    // This exit has no transition, so it sets the flag itself; a repeated press then does not load
    // the menu twice.
    if (changing_) return;
    changing_ = true;
    engine().loadScene(SceneNames::MENU);
}

std::string UIChooseMapScreenBehaviour::GetStageName(int mapId) const {
    const MapBehaviour* map = MapOf(_swipeToChangeObject, mapId);
    return map ? map->GetMapName() : std::string();
}

bool UIChooseMapScreenBehaviour::GetStageHasStoryline(int mapId) const {
    const MapBehaviour* map = MapOf(_swipeToChangeObject, mapId);
    return map && map->GetMapHasStoryline();
}

}  // namespace mt
