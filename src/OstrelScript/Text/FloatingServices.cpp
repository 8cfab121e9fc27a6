/*
 * Creates the remark and choice bubbles from the templates in the settings and passes requests on
 * to them. The constructors only store references and register; the bubbles exist from `Init` on,
 * so `Show` must come later. Both place their bubble by `LastTapPosition`, which has to be set
 * before the call.
 */
#include "OstrelScript/Text/FloatingServices.h"

#include "Engine/Assets/Template.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scene.h"
#include "OstrelScript/SceneGuid/IGuidRepository.h"
#include "OstrelScript/Text/FloatingChoice.h"
#include "OstrelScript/Text/IFloatingTextUI.h"
#include "OstrelScript/Text/TextSettings.h"

namespace OstrelScript::Text {

FloatingTextService::FloatingTextService(Services::InitService& initService,
                                         const CameraView::CameraSelector& cameraSelector, const TextSettings& settings,
                                         Engine::Scene& scene, Engine::Localization& localization)
    : cameraSelector(cameraSelector), settings(settings), scene(scene), localization(localization) {
    initService.Register(*this);
}

void FloatingTextService::Init() {
    // Asks for the interface, so the template in the settings decides which kind of remark bubble
    // is used.
    floatingTextUI = scene.Instantiate(*settings.floatingTextTemplate).RequireComponent<IFloatingTextUI>();
    floatingTextUI->Initialize(settings, cameraSelector);
}

float FloatingTextService::CalculateDuration(const std::string& text) const {
    // With a minimum of 2 seconds and 0.1 per character, 10 characters show for 2 seconds and 50
    // for 5. Length is counted in UTF-16 units, so a character outside the basic plane counts
    // twice.
    return std::max(settings.minShowTime,
                    settings.showTimePerCharacter * static_cast<float>(Engine::Utf16Length(text)));
}

void FloatingTextService::Show(const Engine::LocalizedString& term, Engine::Transform* target) {
    // The duration follows from the text in the locale of this moment; switching the locale later
    // changes the words but not the time.
    floatingTextUI->ShowText(term, CalculateDuration(localization.Get(term)), target, LastTapPosition);
}

FloatingChoiceService::FloatingChoiceService(Services::InitService& initService,
                                             const CameraView::CameraSelector& cameraSelector,
                                             const TextSettings& settings, Engine::Scene& scene,
                                             SceneGuid::IGuidRepository& guids)
    : cameraSelector(cameraSelector), settings(settings), scene(scene) {
    guids.Add(Engine::Guid::Parse("2b97e5c1-48da-4f03-b6e2-c07a19d3f584"), *this);
    initService.Register(*this);
}

void FloatingChoiceService::Init() {
    floatingUI = scene.Instantiate(*settings.floatingChoiceTemplate).RequireComponent<FloatingChoiceAnimated>();
    floatingUI->Initialize(settings, cameraSelector);
    // The transition ends when the bubble is hidden, after its hide clip, and not when a button is
    // pressed.
    hidden = floatingUI->OnHidden.Subscribe([this] { OnEndTransition.Raise(*this); });
}

void FloatingChoiceService::Show(Engine::Transform* target, Triggers::FloatingChoiceTrigger& choiceTrigger) {
    // The bubble is set up first, so listeners to the start event find it showing already.
    floatingUI->ShowText(target, choiceTrigger, LastTapPosition);
    OnStartTransition.Raise(*this);
}

}
