#include "games/tic_tac_toe/core/LevelManager.h"

#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "games/tic_tac_toe/entity/Box.h"
#include "games/tic_tac_toe/entity/WinLineHandler.h"
#include "games/tic_tac_toe/screens/Gameplay.h"
#include "games/tic_tac_toe/screens/ScreenManager.h"
#include "shell/stats/Statistics.h"

namespace Tic_Tac_Toe::Scripts::Core {

using Entity::Box;

namespace {
// The cast gives null when the slot holds another kind of screen, so callers test the result.
Screens::Gameplay* GameplayScreen() { return dynamic_cast<Screens::Gameplay*>(Screens::VQScreen::Slot("Gameplay")); }
}  // namespace

void LevelManager::Awake() {
    Instance = engine::Ref<LevelManager>(this);
    match_ = Rules::Match();
    gridIndex = 0;
    boardType = BoardType::Three;
    engine::Input::multiTouchEnabled = false;
    AssignDefaultName();
    for (auto& ref : inputFields) {
        auto* f = ref.get();
        if (!f) continue;
        f->characterLimit = kNameLimit;
        // The listener holds its own copy of the reference and checks it at each edit, so it never
        // relies on the loop variable.
        engine::Ref<engine::InputField> field = ref;
        f->onValueChanged.AddListener([field](const std::string&) {
            if (auto* in = field.get()) RemoveSpaces(*in);
        });
    }
}

void LevelManager::OnDestroy() {
    // One touch at a time is this game's rule; the rest of the app keeps multi-touch.
    engine::Input::multiTouchEnabled = true;
}

void LevelManager::Init(engine::GameObject* t) {
    // The shape is tested first, so an index without a board is turned away before grids is read
    // with it. Nothing is changed in that case.
    const Rules::BoardShape* shape = Rules::ShapeAt(gridIndex);
    if (!shape || !grids[static_cast<size_t>(gridIndex)]) return;
    // Must come before the board is set up, because InitText takes the board size from match_.
    match_ = Rules::Match(shape->type);
    isGameOver = false;
    auto* grid = engine::Instantiate(grids[static_cast<size_t>(gridIndex)], t);
    grid->rect.anchoredPosition = {0, 100};
    currentGrid = engine::Ref<engine::GameObject>(grid);
}

void LevelManager::InitText(const std::vector<engine::Ref<Box>>& boxes) {
    boxTexts.clear();
    boxesArray.clear();
    for (auto& b : boxes) {
        auto* box = b.get();
        auto* label = box ? box->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
        // A missing label still gets an entry, which keeps position i * n + j right for the boxes
        // after it.
        boxTexts.emplace_back(label);
    }
    // Every board keeps its cells by row and column, so one line checker serves all sizes.
    const int n = match_.shape().size;
    if (static_cast<int>(boxes.size()) != n * n) return;
    boxesArray.assign(static_cast<size_t>(n), std::vector<engine::Ref<Box>>(static_cast<size_t>(n)));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Expects the boxes row by row: on a board of size 3, box 5 is row 1, column 2.
            auto& ref = boxes[static_cast<size_t>(i * n + j)];
            boxesArray[static_cast<size_t>(i)][static_cast<size_t>(j)] = ref;
            if (auto* box = ref.get()) box->coordinates = {i, j};
        }
}

void LevelManager::CheckWin(int i, int j, const std::string& v) {
    Rules::MoveOutcome out = match_.Place({i, j});
    // A refused move ends here, so the line, the side indicator and the computer are left
    // untouched.
    if (!out.placed) return;
    if (!out.lines.empty()) {
        // Every line found is drawn in turn, so the last one is the one shown.
        std::vector<engine::Ref<engine::GameObject>> points;
        for (Rules::Cell c : out.lines.back())
            if (auto* box = boxesArray[static_cast<size_t>(c.row)][static_cast<size_t>(c.col)].get())
                points.emplace_back(&box->gameObject());
        if (auto* line = winLine.get()) line->SetupLine(points, match_.shape().lineWidth);
    }
    if (out.over) GameOver(out.lines.empty() ? "draw" : v);
    SwitchSide();
    // The computer plays O. The board is closed to taps until its move, so the player cannot move
    // in its place, and once O has moved the turn is X's and no further reply starts.
    if (!out.over && AgainstComputer() && match_.toMove() == 'O') {
        SetBoardTakesTaps(false);
        computerPending_ = true;
        computerRoutine_ = StartCoroutine(ComputerMove());
    }
}

// Changes no turn itself: it only shows the current PlayerInput on the play screen, so it is
// called after the match has moved on or back.
void LevelManager::SwitchSide() {
    if (auto* gp = GameplayScreen()) gp->SideIndicator(PlayerInput());
}

void LevelManager::GameOver(const std::string& playerWin) {
    // Against the computer the player has X; pass-and-play has nobody here to win or lose.
    using Project::Scripts::Stats::Result;
    const bool vs = AgainstComputer();
    const Result r = !vs ? Result::Played : playerWin == "draw" ? Result::Drawn : playerWin == "X" ? Result::Won : Result::Lost;
    Project::Scripts::Stats::Record({"TicTacToe", r, 0, vs ? Rules::LevelName(level) : ""});
    isGameOver = true;
    ToggleBoxInteractive(false);
    winScreenRoutine_ = StartCoroutine(ShowWinScreen());
}

engine::Routine LevelManager::ShowWinScreen() {
    co_await engine::Wait::Seconds(kWinScreenDelay);
    // Cleared first, so EndCurrentGame does not try to stop a routine that is already finishing.
    winScreenRoutine_ = {};
    if (auto* line = winLine.get()) line->Reset();
    if (auto* sm = Screens::ScreenManager::Instance.get()) sm->Show("WinScreen");
}

engine::Routine LevelManager::ComputerMove() {
    co_await engine::Wait::Seconds(kComputerDelay);
    // The computer waits while the pause panel covers the board.
    auto paused = engine::Wait::While([] {
        auto* gp = GameplayScreen();
        return gp && gp->PauseShown();
    });
    co_await paused;
    // The flag, the handle and the taps are restored before a move is chosen, so the early return
    // below leaves a usable board and the click starts from a normal state.
    computerPending_ = false;
    computerRoutine_ = {};
    SetBoardTakesTaps(true);
    // The upper bound is exclusive: a call with 0 and 3 gives 0, 1 or 2.
    auto move = Rules::ChooseMove(match_, level, [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); });
    if (!move) co_return;
    if (auto* box = boxesArray[static_cast<size_t>(move->row)][static_cast<size_t>(move->col)].get()) box->OnClick();
}

// Can be called with no reply waiting: it then just resets the same values and opens the board.
void LevelManager::CancelComputerMove() {
    if (computerRoutine_) StopCoroutine(computerRoutine_);
    computerRoutine_ = {};
    computerPending_ = false;
    SetBoardTakesTaps(true);
}

// Works on the board's CanvasGroup as a whole, apart from the per-cell switch in
// ToggleBoxInteractive, so turning one back on does not undo the other.
void LevelManager::SetBoardTakesTaps(bool on) {
    if (auto* g = currentGrid.get())
        if (auto* group = g->GetComponent<engine::CanvasGroup>()) group->interactable = on;
}

// Goes from each label up to its parent to find the cell's button; cells without a label or button
// are passed over.
void LevelManager::ToggleBoxInteractive(bool flag) {
    for (auto& t : boxTexts)
        if (auto* label = t.get())
            if (auto* cell = label->gameObject().parent())
                if (auto* button = cell->GetComponent<engine::Button>()) button->interactable = flag;
}

// The order matters: routines that touch the board stop first, then the references to its boxes
// go, and the board is destroyed last. CancelComputerMove still needs currentGrid to reopen it.
// isGameOver keeps its value until Init clears it.
void LevelManager::EndCurrentGame() {
    CancelComputerMove();
    if (winScreenRoutine_) StopCoroutine(winScreenRoutine_);
    winScreenRoutine_ = {};
    if (auto* line = winLine.get()) line->Reset();
    boxTexts.clear();
    boxesArray.clear();
    match_ = Rules::Match();
    if (auto* g = currentGrid.get()) engine::Destroy(g);
    currentGrid = nullptr;
}

// Also returns to the first board, while ResetCurrentGame keeps gridIndex so that the same size
// can be set up again.
void LevelManager::ClearData() {
    EndCurrentGame();
    gridIndex = 0;
}

void LevelManager::ResetCurrentGame() { EndCurrentGame(); }

void LevelManager::Undo() {
    // The test covers the delay before the win screen too, so a finished game cannot be taken
    // back.
    if (isGameOver || match_.over()) return;
    // Against the computer the player's last move goes back with the reply to it; a reply still
    // being thought about is dropped instead.
    int steps = AgainstComputer() && !computerPending_ ? 2 : 1;
    // Comes after steps is worked out, because it clears computerPending_. With X, O, X played and
    // the reply still waiting, one step removes the last X; once O has answered, two steps remove
    // that O and the X before it. Either way it is X's turn again.
    CancelComputerMove();
    for (; steps > 0 && !match_.history().empty(); --steps) {
        auto cell = match_.Undo();
        if (!cell) break;
        if (auto* box = boxesArray[static_cast<size_t>(cell->row)][static_cast<size_t>(cell->col)].get()) box->ClearBox();
    }
    SwitchSide();
}

namespace {
std::string DefaultName(size_t i) { return "Player - " + std::to_string(i + 1); }
}  // namespace

void LevelManager::AssignDefaultName() {
    for (size_t i = 0; i < inputFields.size(); ++i)
        // Set without the edit event: the default names keep their spaces.
        if (auto* f = inputFields[i].get()) f->SetTextWithoutNotify(DefaultName(i));
}

// Typed names are kept. A name made only of spaces was emptied by RemoveSpaces, so it gets the
// default here as well.
void LevelManager::FillEmptyNames() {
    for (size_t i = 0; i < inputFields.size(); ++i)
        if (auto* f = inputFields[i].get(); f && f->text().empty()) f->SetTextWithoutNotify(DefaultName(i));
}

// Turns "Ann B" into "AnnB". The text is written back without notifying, so the edit listener that
// calls this does not trigger itself.
void LevelManager::RemoveSpaces(engine::InputField& inputField) {
    std::string t = inputField.text();
    std::erase(t, ' ');
    if (t != inputField.text()) inputField.SetTextWithoutNotify(t);
}

std::string LevelManager::FieldText(int i) const {
    if (i < 0 || i >= static_cast<int>(inputFields.size())) return "";
    auto* f = inputFields[static_cast<size_t>(i)].get();
    return f ? f->text() : "";
}

nlohmann::json LevelManager::Describe() const {
    nlohmann::json cells = nlohmann::json::array();
    // The board as its labels show it, row by row.
    const int n = match_.shape().size;
    // Without a full set of labels, as after EndCurrentGame, cells stays an empty array.
    if (static_cast<int>(boxTexts.size()) == n * n)
        for (int i = 0; i < n; ++i) {
            nlohmann::json row = nlohmann::json::array();
            for (int j = 0; j < n; ++j) {
                auto* t = boxTexts[static_cast<size_t>(i * n + j)].get();
                row.push_back(t ? t->text : "");
            }
            cells.push_back(row);
        }
    const Rules::BoardShape& type = Rules::ShapeOf(boardType);
    return {{"boardType", type.name},
            {"gridIndex", gridIndex},
            {"PlayerInput", PlayerInput()},
            {"totalMoves", match_.totalMoves()},
            {"gameStatus", match_.status() ? nlohmann::json(*match_.status()) : nlohmann::json(nullptr)},
            {"isGameOver", isGameOver},
            {"opponent", opponent},
            {"level", AgainstComputer() ? nlohmann::json(Rules::LevelName(level)) : nlohmann::json(nullptr)},
            {"computerPending", computerPending_},
            {"names", {FieldText(0), FieldText(1)}},
            {"cells", cells}};
}

}  // namespace Tic_Tac_Toe::Scripts::Core
