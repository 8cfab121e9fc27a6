/*
 * Decides when the currency panels are visible and whether they offer the way to the store. Each
 * reason to show a panel is a request on its stack: the newest sets the plus button, and the panel
 * hides when the last is popped. An enabled panel follows its balance through Follow, which hands
 * changes to the animation. A running count can hold the panel open with a request of its own
 * until it ends.
 */
#include "Porvan/Energy/CurrencyPanels.h"

#include "Engine/Reflection/Type.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Widgets/Button.h"
#include "OstrelScript/IEnergyManager.h"
#include "OstrelScript/ZLog.h"
#include "Porvan/Energy/CountUp.h"
#include "Porvan/Menu/IStoreBehaviour.h"

namespace Porvan::Energy {

using namespace Engine;

namespace {

void LogUi(const std::string& message) {
    OstrelScript::ZLog::Log(OstrelScript::LogSys::UI, message);
}

std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

}

void OpenStoreBehaviour::Describe(Type<OpenStoreBehaviour>& type) {
    type.Field("showPlus", &OpenStoreBehaviour::showPlus)
        .Field("plusPanel", &OpenStoreBehaviour::plusPanel)
        .Field("button", &OpenStoreBehaviour::button)
        .Method("OpenStore", &OpenStoreBehaviour::OpenStore)
        .Method("OpenStoreCoins", &OpenStoreBehaviour::OpenStoreCoins);
}

void OpenStoreBehaviour::Construct(SceneManager& sceneManager) {
    scenes = &sceneManager;
    PlusSetActive(showPlus);
}

// The plus sign and the button go together, so a panel without the sign cannot be pressed to open
// the store.
void OpenStoreBehaviour::PlusSetActive(bool isActive) {
    plusPanel->SetActive(isActive);
    button->SetInteractable(isActive);
}

void OpenStoreBehaviour::OpenStore() {
    if (auto* store = FindStore())
        store->OpenStoreKeys();
}

void OpenStoreBehaviour::OpenStoreCoins() {
    if (auto* store = FindStore())
        store->OpenStoreCoins();
}

// Searches the active scene only while the handle is empty and keeps what it finds. Inactive
// objects are included because a closed store would be missed otherwise. The result is null in a
// scene without a store, and both callers then do nothing.
Menu::IStoreBehaviour* OpenStoreBehaviour::FindStore() {
    if (!storeBehaviour) {
        if (auto* found = scenes->ActiveScene().FindComponent<Menu::IStoreBehaviour>(Inactive::Include))
            storeBehaviour = *found;
    }
    return storeBehaviour.Get();
}

void CurrencyUIBehaviour::Describe(Type<CurrencyUIBehaviour>& type) {
    type.Field("openStoreBehaviour", &CurrencyUIBehaviour::openStoreBehaviour)
        .Field("currencyAnimationBehaviour", &CurrencyUIBehaviour::currencyAnimationBehaviour)
        .Method("ShowIfAnimating", &CurrencyUIBehaviour::ShowIfAnimating)
        .Method("HideIfAnimating", &CurrencyUIBehaviour::HideIfAnimating);
}

void CurrencyUIBehaviour::Construct(IEnergyManager& energy) {
    energyManager = &energy;
    // Hidden from the start, until the first request is pushed.
    Hide();
}

// The newest request decides on the plus button, even when an older one below it asked for the
// opposite. Each push needs a Pop with the same reason, or the panel stays up.
void CurrencyUIBehaviour::PushShow(bool showButton, CurrencyStack stack) {
    showStack.Push({showButton, stack});
    openStoreBehaviour->PlusSetActive(showButton);
    Show();
    LogStack();
}

void CurrencyUIBehaviour::Pop(CurrencyStack stack) {
    // Taken out by reason and not simply from the top, since requests may end in a different order
    // than they came. With ShowBehaviour below Animating, popping ShowBehaviour leaves the panel
    // up for the animation.
    const CurrencyStack removed =
        showStack.PopInside([stack](const Request& request) { return request.reason == stack; }).reason;
    LogUi(fmt::format("Pop from {}, pooped {}  isEqual: {}", EnumName(stack), EnumName(removed),
                      FlagText(stack == removed)));
    if (showStack.Count() > 0) {
        // The request now on top takes over: when Animating goes and a ShowBehaviour request with
        // the button remains, the plus comes back.
        openStoreBehaviour->PlusSetActive(showStack.Peek().showButton);
    } else {
        LogUi("Empty Stack");
        Hide();
    }
    LogStack();
}

void CurrencyUIBehaviour::Show() {
    Owner().SetActive(true);
    LogUi("Show KeysUIBehaviour");
}

void CurrencyUIBehaviour::Hide() {
    // A request can still be popped after the panel is destroyed, and its owner must not be
    // touched then.
    if (isDestroyed)
        return;
    Owner().SetActive(false);
    LogUi("Hide KeysUIBehaviour");
}

void CurrencyUIBehaviour::UpdateValue(int priv, int curr) {
    currencyAnimationBehaviour->Animate(priv, curr);
}

bool CurrencyUIBehaviour::IsAnimating() const {
    return currencyAnimationBehaviour->IsAnimating();
}

// Holds the panel open for a count in progress, with the plus button off. The request is taken
// back by the finish callback, or earlier by HideIfAnimating.
void CurrencyUIBehaviour::ShowIfAnimating() {
    if (!IsAnimating())
        return;
    PushShow(false, CurrencyStack::Animating);
    HideAfterAnimation();
}

void CurrencyUIBehaviour::HideAfterAnimation() {
    if (IsAnimating())
        currencyAnimationBehaviour->OnAnimationFinish([this] { PopAnim(); });
}

void CurrencyUIBehaviour::HideIfAnimating() {
    if (!IsAnimating()) {
        LogUi("no pop - already hidden");
        return;
    }
    // Dropped before the pop, because the callback from HideAfterAnimation would otherwise remain
    // for a later count and pop Animating a second time.
    currencyAnimationBehaviour->ClearCallbacks();
    PopAnim();
}

// Also ends the count, so the panel is left with the final number and its normal size. When it
// runs as the finish callback the count has already stopped, and this merely draws the same state
// again.
void CurrencyUIBehaviour::PopAnim() {
    Pop(CurrencyStack::Animating);
    currencyAnimationBehaviour->StopAnimation();
}

void CurrencyUIBehaviour::Follow(int balance, Event<int, int>& onChanged) {
    // It may have changed while the panel was hidden.
    UpdateValue(balance, balance);
    balanceChanged = onChanged.Subscribe([this](int priv, int curr) { UpdateValue(priv, curr); });
}

// An entry reads like (True, ShowBehaviour), the flag being its plus button, and entries are
// parted by semicolons.
void CurrencyUIBehaviour::LogStack() const {
    std::string entries;
    for (const Request& request : showStack) {
        entries += fmt::format("{}({}, {})", entries.empty() ? "" : "; ", FlagText(request.showButton),
                               EnumName(request.reason));
    }
    LogUi("STACK: " + entries);
}

// The balance is read anew on each enabling, which brings a panel up to date after it was hidden.
void CoinsUiBehaviour::OnEnable() {
    Follow(energyManager->Coins(), energyManager->OnCoinsChanged);
}

void KeysUiBehaviour::OnEnable() {
    Follow(energyManager->Keys(), energyManager->OnKeysChanged);
}

void ShowCurrencyBehaviour::Describe(Type<ShowCurrencyBehaviour>& type) {
    type.Method("OnStartLoading", &ShowCurrencyBehaviour::OnStartLoading);
}

void ShowCurrencyBehaviour::OnEnable() {
    coinsUiBehaviour->PushShow(true, CurrencyStack::ShowBehaviour);
    // Remembers that a request is outstanding, so that StopShowing knows there is one to take
    // back.
    isShowing = true;
}

void ShowCurrencyBehaviour::StopShowing() {
    // The exchange allows one pop for each push: a second call finds the flag cleared and leaves
    // the stack alone.
    if (std::exchange(isShowing, false))
        coinsUiBehaviour->Pop(CurrencyStack::ShowBehaviour);
}

}
