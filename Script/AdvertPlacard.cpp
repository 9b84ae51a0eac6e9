#include "Script/AdvertPlacard.h"

#include <cmath>
#include <string>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Services/Services.h"
#include "Script/ButtonClick.h"

ZK_REGISTER_COMPONENT(AdvertPlacard);

void AdvertPlacard::VisitFields(zk::FieldVisitor& v) {
    v.Field("pfPlacard", pfPlacard);
    v.Field("tmCountdown", tmCountdown);
    v.Field("pfSkip", pfSkip);
}

void AdvertPlacard::Start() {
    pfSkip->onClick.AddListener([] {
        ButtonClick::Play();
        zk::Services::advertising().Skip();
    });
    Update();
}

// The canvas stays active and is only disabled, so that its texts are translated at the
// scene's start and not in the frame the placard first shows.
void AdvertPlacard::Update() {
    const zk::Advertising& advertising = zk::Services::advertising();
    pfPlacard->setEnabled(advertising.IsShowing());
    if (!advertising.IsShowing()) return;
    pfSkip->gameObject().SetActive(advertising.CanSkip());
    zk::SetText(*tmCountdown,
                std::to_string(static_cast<int>(std::ceil(advertising.SecondsLeft()))));
}

void AdvertPlacard::OnDestroy() {
    if (zk::Button* skip = pfSkip.get()) skip->onClick.RemoveAllListeners();
}
