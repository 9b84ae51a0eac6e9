/*
 * Plays the shot's sound at the spot where the bullet starts, then leaves its removal after
 * shotDuration to a waiting routine, which does nothing if the bullet is already gone.
 */
#include "Script/BulletShot.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Script/HelperGeneral.h"

ZK_REGISTER_COMPONENT(BulletShot);

void BulletShot::VisitFields(zk::FieldVisitor& v) {
    v.Field("damage", damage);
    v.Field("bulletSound", bulletSound);
    v.Field("shotDuration", shotDuration);
}

void BulletShot::Start() {
    if (!bulletSound.empty()) zk::AudioSource::PlayClipAtPoint(bulletSound, transform().position());
    HelperGeneral::showAndDestroy(&gameObject(), shotDuration).StartOn(*this);
}
