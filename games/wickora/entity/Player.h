#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "games/dice_race/Match.h"

namespace Wickora::Scripts::Entity {

class Grid;

// One player's token: walks the track cell by cell, straight back to the start after a dismissal,
// and plays the moves of its roll's outcome one after another.
class Player : public engine::Component {
    PARLOR_COMPONENT(Player)
public:
    float _speed = 1.5f;  // world units per second
    engine::Vector2 _towards;
    bool isMoveAllowed = false;
    int progressWayCount = 0;
    int wayCount = 1;
    engine::Ref<Grid> currentGrid;
    std::string name;
    bool isOut = false;
    int playerOrder = 0;  // 1 on the first player's token
    engine::Ref<engine::GameObject> ring;
    engine::Ref<engine::GameObject> playerTransform;  // the token's picture, the child "Player"
    int currentPlayerIndex = 0;
    int token = 0;  // 0 the first player, 1 the second or the computer

    // Plays the outcome of the roll the match just accepted: its walk, then each effect in turn.
    void PlayOutcome(const DiceRace::RollOutcome& outcome);
    // The outcome's move after the one just finished; null when the token rests.
    const DiceRace::Move* NextMove() const;
    // The token rests: the match settles the roll and the turn passes.
    void EndOfRoll();
    void PlayerIsOut(int index);
    void ExtraRuns(int index);
    void SetPlayerPosition();
    void SetPosition(engine::Vector2 world);
    void ShowRing(bool on);
    engine::Image* picture() const;
    engine::Animator* walkAnimator() const;
    engine::Vector2 Position() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    nlohmann::json Describe() const override;

private:
    void StartMove(size_t moveIndex);
    void Move();
    void CheckTargetReach();
    void CheckPlayerOverlap();

    std::vector<DiceRace::Move> moves_;
    size_t moveIndex_ = 0;
    size_t waypoint_ = 0;
    bool setUp_ = false;
};

}  // namespace Wickora::Scripts::Entity
