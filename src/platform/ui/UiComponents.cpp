/*
 * Adds the UI component types one by one to the registry the caller passes in; a type missing from
 * this list is not registered by this function.
 */
#include "platform/ui/UiComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRect.h"

namespace gh {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Canvas>();
    registry.add<UiRect>();
    registry.add<Text>();
    registry.add<Image>();
    registry.add<Button>();
    registry.add<ScrollView>();
    registry.add<UiPanel>();
}

}  // namespace gh
