#pragma once

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Script/HelperGeneral.h"

// The scrolling list of the twelve planets on the home screen: each entry shows its caption and
// the best score against the planet's friends, and opens the level screen for its planet. No
// planet is locked. The first time the list is built it also hands out the starting lives.
class LevelMenu : public zk::Component {
    ZK_COMPONENT(LevelMenu)
public:
    static constexpr int kPlanets = HelperGeneral::totalLevel;

    // The list's vertical position set at start: 0 is its bottom end (planet 1), 1 its top.
    float pos = 0.0f;
    zk::ComponentRef<zk::ScrollRect> forContentPosition;
    // Planet k is entry k - 1; the scene fields are levelButton1 …, levelNumber1 … and
    // scoreText01 … (two digits).
    std::array<zk::ComponentRef<zk::Button>, kPlanets> levelButton;
    std::array<zk::ObjectRef, kPlanets> levelNumber;
    std::array<zk::ObjectRef, kPlanets> scoreText;

    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void gotoLevel(int levelNumber);
};
