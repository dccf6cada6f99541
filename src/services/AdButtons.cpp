/*
 * Passes button presses on to the AdManager that is kept across scenes. Each operation looks the
 * facade up anew through AdManager::Instance, so no pointer is held here that could go stale. A
 * press does nothing when no facade is found.
 */
#include "services/AdButtons.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/AdManager.h"

void AdButtons::reflect(gh::Reflect& r) {
    r.op("ShowRewarded", &AdButtons::ShowRewarded);
    r.op("ShowBanner", &AdButtons::ShowBanner);
    r.op("HideBanner", &AdButtons::HideBanner);
    r.op("RateUS", &AdButtons::RateUS);
    r.op("ShowMoregames", &AdButtons::ShowMoregames);
}

void AdButtons::ShowRewarded() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowRewarded();
}

void AdButtons::ShowBanner() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowBanner();
}

void AdButtons::HideBanner() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->HideBanner();
}

void AdButtons::RateUS() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->RateUS();
}

void AdButtons::ShowMoregames() {
    if (AdManager* ads = AdManager::Instance(engine())) ads->ShowMoregames();
}
