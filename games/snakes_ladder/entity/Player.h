#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/world/WorldObjects.h"

namespace Snakes_Ladder::Scripts::Entity {

class Grid;

// One seat's token: walks square by square, travels straight along snakes,
// ladders and slides, and settles on its square.
class Player : public engine::Component {
    PARLOR_COMPONENT(Player)
public:
    float _speed = 3.0f;  // board units per second
    engine::Vector2 _towards;
    bool isMoveAllowed = false;
    int progressWayCount = 0;
    int wayCount = 1;
    engine::Ref<Grid> currentGrid;
    std::string name;
    int winPosition = 0;
    bool isBitBySnake = false, isLadderClimb = false, isSliderslide = false;
    engine::Ref<engine::GameObject> ring;
    int exhaustCount = 0;
    engine::Vector3 _initialPosition;
    engine::Ref<engine::GameObject> playerTransform;  // the "Player" child: picture and walk
    int seat = 0;

    void SnakeBite(int index);
    void ClimbLadder(int index);
    void SlideDown(int index);
    void SetPlayerPosition();

    engine::SpriteRenderer* picture() const;
    engine::Animator* walkAnimator() const;
    void ShowPicture(bool on);
    void ShowRing(bool on);
    void SetScale(float s);
    float scale() const { return gameObject().rect.localScale.x; }
    engine::Vector2 Position() const;
    bool straightMove() const { return isBitBySnake || isLadderClimb || isSliderslide; }

    void Awake() override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    void StartStraightMove(int index);
    void MoveTowards(engine::Vector2 target, float step);
    void Arrive();
    void LayOutSharedSquare();
};

}  // namespace Snakes_Ladder::Scripts::Entity
