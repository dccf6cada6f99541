/*
 * Marks its object in awake to outlive scene changes.
 */
#include "frontend/KeepAcrossScenes.h"

#include "platform/core/GameObject.h"

void KeepAcrossScenes::awake() { gameObject().keepAcrossScenes = true; }
