/*
 * Carries out one frame of a UFO's movement for the state it is given. The straight flights set
 * the UFO's position directly, while waiting is left to its GroupMovement, whose fields are filled
 * in or zeroed here. IdlePosition has to run before ArrivedPosition, as it starts the final
 * flight's clock and stops the pattern.
 */
#include "Script/Spaceship.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Script/GroupMovement.h"

void Spaceship::UpdateSpaceship(int) {}

float Spaceship::FlightFraction(float elapsed, float speed, float length) {
    // Returning early avoids dividing by zero. Otherwise 2 seconds at speed 3 along a length of 12
    // give 0.5, and the clamp holds the UFO at its goal once the time is up.
    if (length <= 0.0f) return 1.0f;
    return std::clamp(elapsed * speed / length, 0.0f, 1.0f);
}

void Spaceship::DoAction(SpaceshipStates spaceshipState) {
    zk::Transform& ship = pfSpaceship->transform();
    const float now = zk::Time::time();
    switch (spaceshipState) {
        case SpaceshipStates::InitialMove:
            ship.setPosition(zk::Lerp(fromPosition, toPosition,
                                      FlightFraction(now - startTime, speed, journeyLength)));
            break;
        case SpaceshipStates::MoveToPosition:
            SetPattern(orbitAction);
            break;
        case SpaceshipStates::MoveToNextPosition:
            break;
        case SpaceshipStates::MoveToFinalPosition:
            pfSpaceship->SetActive(false);
            break;
        case SpaceshipStates::IdlePosition:
            // Every run of this state moves the start to now, so the final flight is timed from
            // the last one.
            startTime2 = now;
            StopPattern();
            break;
        case SpaceshipStates::ArrivedPosition:
            // The length is what remains, while the start point and time stay fixed, so the UFO
            // speeds up on its way. On a flight of 12 at speed 3, after 0.75 seconds with 9 left,
            // the fraction is 2.25 / 9 = 0.25, not 2.25 / 12. At the goal the length is 0 and the
            // fraction stays 1.
            journeyLength2 = zk::Distance(ship.position(), toPosition2);
            ship.setPosition(zk::Lerp(fromPosition2, toPosition2,
                                      FlightFraction(now - startTime2, speed, journeyLength2)));
            break;
    }
}

GroupMovement& Spaceship::Pattern() const {
    auto* pattern = pfSpaceship->GetComponent<GroupMovement>();
    if (!pattern)
        throw zk::NullReference("UFO \"" + pfSpaceship->path() + "\" has no GroupMovement");
    return *pattern;
}

// Only the fields of the chosen pattern are written; the template's values stand for the rest.
void Spaceship::SetPattern(HelperGeneral::OrbitBy action) const {
    GroupMovement& pattern = Pattern();
    const auto sense = static_cast<float>(orbitDirection);
    switch (action) {
        case HelperGeneral::OrbitBy::rotate:
            pattern.MidPointY = orbitPosition;
            pattern.AxisZ_rotate = sense;
            break;
        case HelperGeneral::OrbitBy::moveX:
            pattern.MidPointX = orbitPosition;
            pattern.AxisY_moveLeftRight = sense;
            break;
        case HelperGeneral::OrbitBy::moveY:
            pattern.MidPointY = orbitPosition;
            pattern.AxisX_moveUpDown = sense;
            break;
        case HelperGeneral::OrbitBy::idle:
            StopPattern();
            break;
    }
}

// Zeroes the template's values too, so a pattern set later starts from zeros. With no axis left,
// TargetMotion::Of judges the UFO by its last step.
void Spaceship::StopPattern() const {
    GroupMovement& pattern = Pattern();
    pattern.MidPointX = 0.0f;
    pattern.MidPointY = 0.0f;
    pattern.AxisX_moveUpDown = 0.0f;
    pattern.AxisY_moveLeftRight = 0.0f;
    pattern.AxisZ_rotate = 0.0f;
}
