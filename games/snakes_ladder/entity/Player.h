#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Event.h"
#include "engine/world/WorldObjects.h"

namespace Snakes_Ladder::Scripts::Entity {

class Grid;
class GridManager;

// One seat's token: walks square by square through the waypoints it is given,
// travels straight along snakes, ladders and slides, and reports each arrival.
// Where it goes is decided by the match; the token only animates it.
class Player : public engine::Component {
    PARLOR_COMPONENT(Player)
public:
    float _speed = 3.0f;  // board units per second
    engine::Vector2 _towards;
    bool isMoveAllowed = false;
    int progressWayCount = 0;  // the position the token is on, or moving to
    int wayCount = 1;          // the position of the walk's next waypoint
    engine::Ref<Grid> currentGrid;
    std::string name;
    bool isBitBySnake = false, isLadderClimb = false, isSliderslide = false;
    engine::Ref<engine::GameObject> ring;
    engine::Vector3 _initialPosition;
    engine::Ref<engine::GameObject> playerTransform;  // the "Player" child: picture and walk
    engine::Ref<GridManager> board;                   // the board of the token's match
    int seat = 0;

    // The current move has ended: the token rests on progressWayCount.
    engine::Event<Player&> OnArrived;

    // Walks through the waypoints (positions of the board), the last one its target;
    // a footstep sounds at each waypoint reached before it.
    void Walk(const std::vector<int>& waypoints);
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
    std::vector<int> path_;  // the walk's waypoints
    size_t pathIndex_ = 0;   // the one the token heads for
};

}  // namespace Snakes_Ladder::Scripts::Entity
