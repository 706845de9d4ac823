#pragma once

#include <optional>

#include "model/grenzen.h"

namespace zw {

// A work budget of its own, units and CPU time, for work done outside a run or a line (evaluating
// formulas for a listing or for the drawing), so that it cannot freeze the window either. Inside a run
// or a line it changes nothing: the work and the time count for them. Afterwards the counter and the
// clock stand where they stood before.
class EigenesBudget {
public:
    explicit EigenesBudget(Uhrstart start = Uhrstart::sofort) {
        // Inside a run or a line, as for every formula a line evaluates, nothing is kept or started.
        if (grenzenState.budgetAktiv) return;
        vorher_.emplace(Vorher{grenzenState.arbeit, grenzenState.uhr, grenzenState.schleifeGelaufen});
        arbeitNeuBeginnen(start);
        wache_.emplace();
    }
    ~EigenesBudget() {
        if (!vorher_) return;
        wache_.reset();
        grenzenState.arbeit = vorher_->arbeit;
        grenzenState.uhr = vorher_->uhr;
        grenzenState.schleifeGelaufen = vorher_->schleifeGelaufen;
    }
    EigenesBudget(const EigenesBudget&) = delete;
    EigenesBudget& operator=(const EigenesBudget&) = delete;

private:
    struct Vorher {
        long long arbeit;
        Budgetuhr uhr;
        bool schleifeGelaufen;
    };
    std::optional<Vorher> vorher_;
    std::optional<BudgetWache> wache_;
};

}  // namespace zw
