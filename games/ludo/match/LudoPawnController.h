#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

// One pawn on the screen: it shows the moves the rules decided, hop by hop, and
// takes the local player's tap. It decides no rule itself.
class LudoPawnController : public engine::Component {
    PARLOR_COMPONENT(LudoPawnController)
public:
    std::string killedPawnSound = "ludo/killed", inHomeSound = "ludo/in_home";
    engine::Ref<engine::GameObject> pawnTop, pawnTopMultiple;  // single face, joint face
    engine::Ref<engine::GameObject> highlight;
    engine::Event<int, int> OnTapped;  // (seat, pawn), to the board that offered the move
    float singlePathSpeed = 0.4f;
    float MoveToStartPositionSpeed = 0.3f;
    engine::Vector2 initPosition;
    float initScale = 1;
    int index = 0;
    bool myTurn = false;
    int playerIndex = 0;
    std::vector<std::string> sound{"ludo/step_1", "ludo/step_2", "ludo/step_3"};
    int currentAudioSource = 0;
    engine::Ref<engine::Button> button;

    struct Hop {
        engine::Vector2 to;
        float seconds = 0.2f;
        bool stepSound = true;
        bool bump = true;  // scaled up while it hops, then a rest as long as the hop
    };

    void MakeMove();
    void Highlight(bool active, bool currentSeatIsBot);
    void setPlayerIndex(int i) { playerIndex = i; }
    void ShowJointFace(bool joint);
    // Plays hops after whatever this pawn is still showing; `landed` runs when the last hop's movement ends.
    void Queue(std::vector<Hop> hops, std::function<void()> landed = nullptr);
    bool Busy() const { return running_ || !jobs_.empty(); }
    // Stands still at a place and scale (stacking); ignored while it is on its way.
    void Place(engine::Vector2 at, float scale);
    void Start() override;
    nlohmann::json Describe() const override;

private:
    struct Job {
        std::vector<Hop> hops;
        std::function<void()> landed;
    };
    engine::Routine Run();
    std::deque<Job> jobs_;
    bool running_ = false;
    float restScale_ = 1;
    std::optional<engine::Vector2> restAt_;  // where it stands once its hops are over
};
