#pragma once

#include <functional>

#include "engine/core/behaviour.h"

// The lobby's ranking screens, as far as the content-mode page uses them: the player's own tower ranking
// rows, loaded once per lobby visit into the record's `my_ranking`.
class Ranking_Manager : public engine::Behaviour {
public:
    static Ranking_Manager* instance;

    // Called once the own rows are in the record (after the load, or at once when they already are).
    std::function<void()> onMyTopRankingLoaded;
    bool isMyTopRankingLoaded = false;

    void LoadMyTopRanking();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool isLoading = false;
};
