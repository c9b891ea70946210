#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace DiceRace {

// The tokens of a match by seat. A destroyed token leaves what automation last saw of it, so a
// seat stays readable after its token is gone (a finisher, a match that was left).
template <class Token, size_t N>
class SeatTokens {
public:
    Token* At(int seat) const { return In(seat) ? refs_[static_cast<size_t>(seat)].get() : nullptr; }
    void Put(int seat, Token* token) {
        if (In(seat)) refs_[static_cast<size_t>(seat)] = engine::Ref<Token>(token);
    }
    // Destroys the seat's token; `lastState(seat)` is kept as what was last seen of it.
    template <class StateOf>
    void Destroy(int seat, StateOf lastState) {
        Token* t = At(seat);
        if (!t) return;
        finals_[static_cast<size_t>(seat)] = lastState(seat);
        refs_[static_cast<size_t>(seat)] = nullptr;
        engine::Destroy(&t->gameObject());
    }
    template <class StateOf>
    void Destroy(const std::vector<int>& seats, StateOf lastState) {
        for (int seat : seats) Destroy(seat, lastState);
    }
    // What was last seen of a seat whose token is gone; null while it has one or never had.
    const nlohmann::json& Final(int seat) const {
        static const nlohmann::json none;
        return In(seat) ? finals_[static_cast<size_t>(seat)] : none;
    }
    // A new match: no tokens, nothing kept.
    void Forget() {
        for (auto& r : refs_) r = nullptr;
        for (auto& f : finals_) f = nullptr;
    }

private:
    static bool In(int seat) { return seat >= 0 && static_cast<size_t>(seat) < N; }
    std::array<engine::Ref<Token>, N> refs_;
    std::array<nlohmann::json, N> finals_;
};

}  // namespace DiceRace
