#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Event.h"
#include "engine/ui/InputField.h"
#include "engine/world/WorldObjects.h"
#include "games/snakes_ladder/entity/Grid.h"
#include "games/snakes_ladder/rules/BoardData.h"

namespace Snakes_Ladder::Scripts::Entity {
class GridManager;
class Player;
}  // namespace Snakes_Ladder::Scripts::Entity

namespace Snakes_Ladder::Scripts::Core {

// The match settings (mode, type, names, boards, the current board and roll) and the finishes.
class LevelManager : public engine::Component {
    PARLOR_COMPONENT(LevelManager)
public:
    std::vector<engine::Ref<engine::GameObject>> gameplayObjects;
    std::array<engine::Ref<engine::InputField>, 4> playerInputFields;
    engine::Ref<engine::ParticleSystem> confettiParticles;
    engine::Ref<engine::GameObject> confetti;
    // Board templates per game type: Classic, Adder, and the third set.
    std::array<std::vector<Rules::Board>, 3> boardSets;
    std::array<std::string, 3> boardSetErrors;
    engine::Ref<engine::GameObject> gameplay;  // the world area that holds the board
    engine::Ref<Entity::GridManager> currentGridManager;
    int boardIndex = -1;
    std::string opponentName;
    std::string opponentAvatarSprite;
    bool slideCheck = false;
    int RolledDiceNumber = 0;
    int gameMode = 0;
    int gameType = 0;

    static inline engine::Ref<LevelManager> Instance;
    static inline bool IsGameRunning = false;
    // Set by the square whose snake is biting, until its animation has ended.
    static inline bool& IsSnakeAnimPlaying = Entity::Grid::IsSnakeAnimPlaying;
    static constexpr int kNameLimit = 10;

    // Reads the three board sets; a refused file leaves its set empty and its error kept.
    void LoadBoards(const std::filesystem::path& assetsRoot);
    // A board was chosen: the play background that goes with it (0..2).
    engine::Event<int> OnBoardChosen;

    // Picks a board of the current game type, announces its background and builds it; null without boards.
    Entity::GridManager* CreateBoard();
    void DestroyBoard();
    // The current game type has a board to play on.
    bool HasBoards() const;

    void ActivateGamePlayObjects();
    void RandomPlayerMove(int number) { MoveCurrentPlayer(number); }
    // The active seat moves by the rolled number, as its match decides.
    void MoveCurrentPlayer(int movePos);

    void AssignDefaultName();
    void ToggleInputFields(int index);
    void AssignPlayerNames(const std::vector<Entity::Player*>& tokens);
    void AssignUINames(const std::vector<engine::Ref<engine::Text>>& texts);
    std::string FieldText(int i) const;
    bool AgainstComputer() const;

    void Awake() override;
    nlohmann::json Describe() const override;
};

}  // namespace Snakes_Ladder::Scripts::Core
