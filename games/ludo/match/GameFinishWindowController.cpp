#include "games/ludo/match/GameFinishWindowController.h"

void GameFinishWindowController::Fill(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < AvatarsMain.size(); ++i) {
        bool used = i < rows.size();
        if (auto* m = AvatarsMain[i].get()) m->SetActive(used);
        if (!used) continue;
        if (auto* a = AvatarsImage[i].get()) a->sprite = rows[i].avatar;
        if (auto* n = Names[i].get()) n->text = rows[i].name;
        if (auto* b = Backgrounds[i].get()) b->SetActive(rows[i].me);
    }
}

void GameFinishWindowController::showWindow(const std::vector<Row>& playersFinished, const std::vector<Row>& otherPlayers, int firstPlacePrize,
                                            int secondPlacePrize) {
    std::vector<Row> rows = playersFinished;
    rows.insert(rows.end(), otherPlayers.begin(), otherPlayers.end());
    Fill(rows);
    if (auto* t = title.get()) t->text = "Results";
    for (std::size_t i = 0; i < prizeText.size(); ++i)
        if (auto* p = prizeText[i].get()) {
            int prize = i == 0 ? firstPlacePrize : i == 1 ? secondPlacePrize : 0;
            p->text = std::to_string(prize);
            p->gameObject().SetActive(i < 2 && prize > 0);
        }
    if (auto* o = PrizeMainObjects[0].get()) o->SetActive(true);
    if (auto* o = PrizeMainObjects[1].get()) o->SetActive(secondPlacePrize > 0);
    // Players still on the board share no place when there are several of them.
    for (std::size_t i = 0; i < placeIndicators.size(); ++i)
        if (auto* p = placeIndicators[i].get()) p->SetActive(i < playersFinished.size() || otherPlayers.size() <= 1);
    if (auto* c = crown.get()) c->SetActive(true);
    if (auto* w = Window.get()) w->SetActive(true);
}

void GameFinishWindowController::ShowDrawWindow(const std::vector<Row>& players, int prize) {
    Fill(players);
    if (auto* t = title.get()) t->text = "Draw";
    for (std::size_t i = 0; i < prizeText.size(); ++i)
        if (auto* p = prizeText[i].get()) {
            p->text = std::to_string(prize);
            p->gameObject().SetActive(i < players.size());
        }
    for (auto& o : PrizeMainObjects)
        if (auto* g = o.get()) g->SetActive(false);
    for (auto& p : placeIndicators)
        if (auto* g = p.get()) g->SetActive(false);
    if (auto* c = crown.get()) c->SetActive(false);
    if (auto* w = Window.get()) w->SetActive(true);
}

nlohmann::json GameFinishWindowController::Describe() const {
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t i = 0; i < AvatarsMain.size(); ++i) {
        if (!AvatarsMain[i] || !AvatarsMain[i]->activeSelf()) continue;
        rows.push_back({{"name", Names[i] ? Names[i]->text : ""},
                        {"me", Backgrounds[i] && Backgrounds[i]->activeSelf()},
                        {"prize", prizeText[i] && prizeText[i]->gameObject().activeSelf() ? prizeText[i]->text : ""}});
    }
    return {{"shown", Shown()}, {"title", title ? title->text : ""}, {"rows", rows}, {"crown", crown && crown->activeSelf()}};
}
