#pragma once

#include "engine/scene_object.h"

// The pop-ups, put together. Each shows itself at its start and is destroyed after closing.
namespace pip {

void RatePopUpTemplate(SceneObject& root);          // PopUp_RateApp
void ParentLockPopUpTemplate(SceneObject& root);    // PopUp_ParentLock
void ExitPopUpTemplate(SceneObject& root);          // PopUp_Exit
void NotificationPopUpTemplate(SceneObject& root);  // PopUp_Notification

}  // namespace pip
